// The diary page: the emotion buttons, the faces, the three questions of
// each emotion with their answer toggles and free answers, and the
// recommendation page, on a paged view that turns only by its arrows.
#include "diary/diary_scenes.h"

#include <string>

#include "core/widgets/bocina_boton_script.h"
#include "core/widgets/boton.h"
#include "core/widgets/contador_caracteres.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/index_table_manager.h"
#include "core/widgets/modal_salir_script.h"
#include "core/widgets/paged_scroll_rect.h"
#include "core/widgets/paged_view.h"
#include "core/widgets/ui_kit.h"
#include "core/widgets/una_pagina_por_toque.h"
#include "diary/boton_flecha_diario_emociones.h"
#include "diary/diario_de_emociones_script.h"
#include "diary/diario_kit.h"
#include "diary/diario_raycast_blocker.h"
#include "diary/evento_toggle_diario.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
using Align = engine::Text::Align;
namespace color = kit::color;

// Names the content that holds this page's texts, emotions, recommendations and refused
// characters.
constexpr const char* kEscena = "DiarioDeEmociones";
// One page for the emotion, one for the faces, three for the questions and one for the
// recommendation. The page indices 0 to 5 and the first "1/6" are written out below, so a change
// here must be carried to them.
constexpr int kPaginas = 6;
// With column middles at -262 and 262, a width of 500 leaves 24 between the columns; a height of
// 66 leaves 10 between rows that are 76 apart.
constexpr float kOpcionAncho = 500, kOpcionAlto = 66;

// Four cards a row, their middles 276 apart: the first and the last, grown
// when chosen, stay clear of the arrows beside the row.
float enFila(int i) { return -414 + static_cast<float>(i) * 276; }

// State shared by the build functions while the scene is put together. It is a local of
// buildDiarioDeEmociones, so callbacks must not capture it; they bind to the script and copy
// numbers or handles instead. It is filled by position, so the order of the members matters.
struct Builder {
    engine::App& app;
    ContentFile content;
    DiarioDeEmocionesScript& c;
    std::vector<std::string> invalidos;
    bool nina = diario::esNina();
};

using diario::addHighlightStates;
using diario::card;

// A text of the emotion's content entry; to a girl its "...Nina" form where
// the entry has one ("Enojada").
std::string textoEmocion(const Builder& b, int e, const std::string& key, const std::string& fallback) {
    // Entries are found by position, so the content must list its emotions in the order of the
    // diary's emotion numbers.
    const std::vector<ContentFile> emociones = b.content.objects("emociones");
    // With fewer entries than emotions, the missing ones get the fallback instead of reading past
    // the end.
    if (e < 0 || e >= static_cast<int>(emociones.size())) return fallback;
    const ContentFile& entrada = emociones[static_cast<size_t>(e)];
    const std::string texto = entrada.text(key, fallback);
    // For a girl, "etiqueta" is looked up as "etiquetaNina" first; if the entry has no such key,
    // the common text is used, so only words that change need a second form.
    return b.nina ? entrada.optionalText(key + "Nina", texto) : texto;
}

// The picture's path comes from the stored word and the visible label from the content, so
// rewording a label does not change which picture is loaded.
void emotionButton(Builder& b, Object& page, int e) {
    const std::string word(diario::palabra(e));
    const std::string etiqueta = textoEmocion(b, e, "etiqueta", word);
    engine::Image& bg = card(page, diario::nombreBoton(e), {enFila(e), -30, 240, 280});
    Object& o = bg.object();
    engine::Image& face = kit::image(o, "Cara", {0, 30, 170, 170}, Color::white(), "diario/Boton" + word, etiqueta);
    face.preserveAspect = true;
    // Neither the face nor the label takes pointer hits, so the whole card acts as one button.
    face.raycastTarget = false;
    kit::label(o, "Texto", etiqueta, {0, -100, 230, 50}, {kit::kFontBoton, color::texto, Align::MiddleCenter, true})
        .raycastTarget = false;
    addHighlightStates(o.addComponent<engine::Animator>(), "seleccionar", "deSeleccionar", diario::colorSuave(e),
                       1.06f);
    o.addComponent<engine::Button>().onClick.bind(b.c, &DiarioDeEmocionesScript::seleccionarEmocion);
    // The script finds the button of emotion e at this index; the click binding itself carries no
    // emotion number.
    b.c.emociones[static_cast<size_t>(e)].boton = Handle<Object>(&o);
}

// The date and time start empty and are written by the script through the two handles.
void pageZero(Builder& b, Object& page) {
    kit::label(page, "Pregunta", b.content.text("preguntaEmocion", "¿Cómo te sientes hoy?"), {0, 200, 1000, 60},
               kit::titulo());
    engine::Text& fecha = kit::label(page, "Fecha", "", {-190, 145, 560, 44},
                                     {kit::kFontCuerpo, color::acento, Align::MiddleCenter, true});
    engine::Text& hora = kit::label(page, "Hora", "", {250, 145, 260, 44},
                                    {kit::kFontCuerpo, color::acento, Align::MiddleCenter, true});
    b.c.textoFechaI1 = Handle<engine::Text>(&fecha);
    b.c.textoHoraI2 = Handle<engine::Text>(&hora);
    for (int e = 0; e < diario::kEmociones; ++e) emotionButton(b, page, e);
}

// Makes the hidden holder for one emotion's part of a page. pagina is the zero-based page index
// and must be 1 to 4, as page 0 is common to all emotions. Page 2 gives a name starting with
// "objetosIteracion3" and is stored at index 1; a 0 would wrap round to a huge index.
Object& emotionContent(Builder& b, Object& page, int e, int pagina) {
    Object& o = b.app.createObject("objetosIteracion" + std::to_string(pagina + 1) + std::string(diario::palabra(e)),
                                   &page);
    kit::fill(o);
    o.setActive(false);
    b.c.emociones[static_cast<size_t>(e)].objetosIteracion[static_cast<size_t>(pagina - 1)] = Handle<Object>(&o);
    return o;
}

// Fills the holder for page 1. All the emotions' faces occupy the same places there, and the
// script reveals a set through objetosIteracion[0].
void facesPage(Builder& b, Object& page, int e) {
    Object& o = emotionContent(b, page, e, 1);
    kit::label(o, "Pregunta", b.content.text("preguntaCara", "Elige la carita que se parece a ti."),
               {0, 190, 1060, 100}, {38, color::texto, Align::MiddleCenter, true});
    // Keeps what follows the first seven characters of the face's name, to build the picture path;
    // substr throws if the name is shorter than that.
    const std::string letra = diario::nombreCara(e, 1).substr(7);
    for (int k = 1; k <= diario::kCaras; ++k) {
        // Faces are numbered from 1 but enFila counts from 0, so face 1 lands at -414 and face 4
        // at 414.
        engine::Image& bg = card(o, diario::nombreCara(e, k), {enFila(k - 1), -30, 230, 230});
        Object& f = bg.object();
        engine::Image& face = kit::image(f, "Cara", {0, 0, 180, 180}, Color::white(),
                                         "diario/caras/" + letra + std::to_string(k), "Carita " + std::to_string(k));
        face.preserveAspect = true;
        face.raycastTarget = false;
        addHighlightStates(f.addComponent<engine::Animator>(), "select_image", "deselect_image", diario::colorSuave(e),
                           1.08f);
        f.addComponent<engine::Button>().onClick.bind(b.c, &DiarioDeEmocionesScript::seleccionarRostro);
    }
}

// A box with a check mark and a label; the toggle leaves its value to code.
Object& toggleBox(Builder& b, Object& parent, const std::string& name, const std::string& text, kit::Box box, int e) {
    engine::Image& bg = card(parent, name, box);
    Object& o = bg.object();
    // In a box 500 wide the mark is centred at -216 and ends at -198. The label, 410 wide and
    // centred at 28, starts at -177, so the two do not touch.
    engine::Image& marca = kit::image(o, "Palomita", {-box.w / 2 + 34, 0, 36, 36}, diario::colorEmocion(e));
    marca.cornerRadius = 8;
    marca.raycastTarget = false;
    kit::label(o, "Texto", text, {28, 0, box.w - 90, box.h - 6}, {kit::kFontPequena, color::texto, Align::MiddleLeft})
        .raycastTarget = false;
    auto& t = o.addComponent<engine::Toggle>();
    t.flipOnClick = false;
    t.graphic = Handle<engine::Graphic>(&marca);
    auto& anim = o.addComponent<engine::Animator>();
    addHighlightStates(anim, "check", "uncheck", diario::colorSuave(e), 1.02f);
    auto& ev = o.addComponent<EventoToggleDiario>();
    // Each box gets the list as it stands at this moment, so b.invalidos has to be filled before
    // any question page is built.
    ev.CaracteresInvalidos = b.invalidos;
    return o;
}

// The field is a child of the toggle, so its box is measured from the toggle's middle and not from
// the page's. It starts hidden, and the states from addOtroStates switch it by its name.
engine::InputField& otroField(Builder& b, Object& toggle, kit::Box at) {
    engine::Image& bg = kit::image(toggle, "CampoOtro", at, Color::white());
    bg.cornerRadius = 16;
    bg.shadowColor = Color::bytes(61, 38, 32, 90);
    Object& o = bg.object();
    // The typed text keeps its left edge 20 inside the field while its right edge gives way by the
    // counter's width: for a field 1000 wide it runs from -480 to 480 less that width.
    const kit::Box dentro{-kit::kAnchoContador / 2, 0, at.w - 40 - kit::kAnchoContador, at.h - 10};
    engine::Text& text = kit::label(o, "Texto", "", dentro, {kit::kFontCuerpo, color::texto, Align::MiddleLeft});
    // Typed characters that look like markup appear as they are.
    text.richText = false;
    // The hint uses the same box as the typed text, so both begin at the same left edge.
    engine::Text& hint = kit::label(o, "Placeholder", b.content.text("placeholderOtro", "Escribe aquí"), dentro,
                                    {kit::kFontPequena, color::textoPista, Align::MiddleLeft});
    auto& field = o.addComponent<engine::InputField>();
    field.textComponent = Handle<engine::Text>(&text);
    field.placeholder = Handle<engine::Graphic>(&hint);
    kit::limiteVisible(field, diario::kLimiteOtro);
    o.setActive(false);
    return field;
}

// Adds the states that an "Otro" box has beyond the usual check and uncheck: one that only shows
// the field, one that also tints the box, and one that hides the field and turns the box white.
void addOtroStates(engine::Animator& a, int e) {
    auto shown = [](float on) {
        // Going from a value to the same value holds the Active flag steady instead of blending
        // it. The path must match the child's name given in otroField, or the field would not be
        // switched.
        return engine::clips::tween(engine::AnimProperty::Active, on, on, 0.01f, "CampoOtro");
    };
    engine::AnimClip activar = shown(1);
    a.addState("ActivarOtro", std::move(activar));
    engine::AnimClip check = shown(1);
    engine::clips::append(check, engine::clips::colorChange(Color::white(), diario::colorSuave(e), 0.15f));
    a.addState("CheckOtro", std::move(check));
    engine::AnimClip desactivar = shown(0);
    // White to white puts the box back to white at once, without fading from the tint.
    engine::clips::append(desactivar, engine::clips::colorChange(Color::white(), Color::white(), 0.15f));
    a.addState("DesactivarOtro", std::move(desactivar));
}

// Slots run left to right, then down: slot 3 is row 1, column 1, at (262, 54), and slot 4 starts
// the next row at (-262, -22).
kit::Box slotBox(int slot) {
    const int row = slot / 2, col = slot % 2;
    return {col == 0 ? -262.f : 262.f, 130 - row * 76.f, kOpcionAncho, kOpcionAlto};
}

// q counts from 0 and its page is q + 2, the same sum the caller uses to pick the page object, so
// both must change together. The holder's index is then q + 1, after the faces.
void questionPage(Builder& b, Object& page, int e, int q) {
    Object& o = emotionContent(b, page, e, q + 2);
    // The question has no built-in wording: without a content entry the heading stays blank.
    const std::string pregunta = textoEmocion(b, e, "pregunta" + std::to_string(q + 1), "");
    kit::label(o, "Pregunta", pregunta, {0, 200, 1060, 70}, {36, color::texto, Align::MiddleCenter, true});
    const auto& ops = diario::opciones(e, q);
    for (size_t i = 0; i < ops.size(); ++i) {
        const std::string text = diario::etiquetaOpcion(ops[i], b.nina);
        Object& t = toggleBox(b, o, "Opcion" + std::to_string(i + 1), text, slotBox(static_cast<int>(i)), e);
        // The handler copies e and i, since the loop variables are gone by the time of a tap. The
        // box's own component handles the tap first; then the script is told the option, whose
        // number equals its slot.
        t.getComponent<engine::Toggle>()->onClick.bind(b.c, [e, i](DiarioDeEmocionesScript& d, Object& casilla) {
            if (auto* ev = casilla.getComponent<EventoToggleDiario>()) ev->Toggle(casilla);
            d.seleccionarCheck(e, static_cast<int>(i));
        });
    }
    // The place of "Otro" comes from the diary's rules and not from the number of options drawn.
    // The same slot is reported to the script, so the place on screen and the reported answer
    // agree.
    const int slot = diario::ranuraOtro(e, q);
    // The box is kept because the field's offset must cancel it: with "Otro" at (262, -22), an
    // offset of (-262, -146) puts the field at (0, -168) on the page.
    const kit::Box box = slotBox(slot);
    Object& t = toggleBox(b, o, "OpcionOtro", b.content.text("otro", "Otro"), box, e);
    addOtroStates(*t.getComponent<engine::Animator>(), e);
    auto& ev = *t.getComponent<EventoToggleDiario>();
    // The field sits across the page under the options, whatever slot "otro" takes.
    engine::InputField& field = otroField(b, t, {-box.x, -168 - box.y, 1000, 60});
    ev.otroField = Handle<engine::InputField>(&field);
    b.c.emociones[static_cast<size_t>(e)].otro[static_cast<size_t>(q)] = Handle<engine::InputField>(&field);
    // ToggleOtro comes before the focus request, because the field it governs starts hidden; the
    // script hears of the answer last.
    t.getComponent<engine::Toggle>()->onClick.bind(b.c, [e, slot](DiarioDeEmocionesScript& d, Object& casilla) {
        if (auto* ev = casilla.getComponent<EventoToggleDiario>()) {
            ev->ToggleOtro(casilla);
            ev->FocusInputField();
        }
        d.seleccionarCheck(e, slot);
    });
    // Each change of the text goes first to the toggle's component and then to the arrows, so they
    // are refreshed after the box has dealt with the new text. The toggle is held by handle, and
    // nothing happens once it is gone.
    field.onValueChanged.bind(b.c, [ht = Handle<Object>(&t)](DiarioDeEmocionesScript& d) {
        if (!ht) return;
        if (auto* ev = ht->getComponent<EventoToggleDiario>()) ev->otroFieldTextChanged(*ht);
        d.ActualizarFlechas();
    });
}

// One picture, one text and one speaker serve all recommendations; picture and text start empty
// and the script fills them through the stored handles.
void recommendationPage(Builder& b, Object& page) {
    engine::Image& pic = kit::image(page, "ImagenRecomendacion", {-330, 20, 300, 300}, Color::white(), "",
                                    "Recomendación");
    pic.preserveAspect = true;
    pic.raycastTarget = false;
    b.c.imagenRecomendacion = Handle<engine::Image>(&pic);
    engine::Text& text = kit::label(page, "TextoRecomendacion", "", {170, 60, 640, 260},
                                    {36, color::texto, Align::MiddleLeft, true});
    b.c.textoRecomendacion = Handle<engine::Text>(&text);
    // Shown only when the entry could not be stored.
    engine::Text& aviso = kit::label(page, "AvisoNoGuardado",
                                     b.content.text("avisoNoGuardado", "Esta vez no se pudo guardar tu registro"),
                                     {170, -97, 640, 44}, {28, color::texto, Align::MiddleLeft, true});
    aviso.object().setActive(false);
    b.c.avisoNoGuardado = Handle<Object>(&aviso.object());

    engine::Image& speaker = kit::image(page, "Bocina", {-330, -200, 90, 90}, Color::white(), "diario/bocina",
                                        "Escuchar");
    Object& s = speaker.object();
    kit::audioSource(s);
    auto& anim = s.addComponent<engine::Animator>();
    anim.addState("ReproducirSonido", engine::clips::scalePop(1, 1.15f, 1, 0.4f));
    for (const char* st : {"Pausa", "Idle"}) anim.addState(st, engine::clips::scalePop(1, 1, 1, 0.1f));
    auto& bocina = s.addComponent<BocinaBotonScript>();
    // The speaker script is pointed at the object it sits on, the one that also carries the audio
    // source and the animator.
    bocina.bocina = Handle<Object>(&s);
    bocina.colorBocina = Color::white();
    bocina.colorHover = Color::white();
    bocina.colorClick = color::botonHighlight;
    bocina.colorDisable = color::botonDeshabilitado;
    // The speaker reacts to press and release separately, so it listens to pointer events instead
    // of a single click.
    auto& trigger = s.addComponent<engine::EventTrigger>();
    trigger.on(engine::PointerEventType::Down, engine::bound(bocina, &BocinaBotonScript::Down));
    trigger.on(engine::PointerEventType::Up, engine::bound(bocina, &BocinaBotonScript::Up));
    b.c.bocina = Handle<Object>(&s);

    Boton& salir = kit::textButton(page, "BotonTerminar", b.content.text("botonSalir", "Terminar"),
                                   {170, -170, 320, 90}, engine::bound(b.c, &DiarioDeEmocionesScript::Terminar));
    Object& so = salir.object();
    auto& sa = so.addComponent<engine::Animator>();
    // The button is hidden by a scale of zero and not by being deactivated, so its animator stays
    // active and can play "Aparecer", which grows it from 0 past 1 and back to 1.
    engine::AnimClip oculto = engine::clips::scalePop(0, 0, 0, 0.01f);
    sa.addState("Oculto", oculto);
    sa.initialState = "Oculto";
    sa.addState("Aparecer", engine::clips::scalePop(0, 1.1f, 1, 0.4f));
    b.c.botonSalir = Handle<Object>(&so);
}

// A list shorter than kRecomendaciones is only logged and the page is still built, so code that
// picks a recommendation has to respect the list's real size. Entries keep the content's order.
void loadRecommendations(Builder& b) {
    const std::vector<ContentFile> rs = b.content.objects("recomendaciones");
    if (rs.size() < static_cast<size_t>(diario::kRecomendaciones))
        engine::Log::write("Contenido de DiarioDeEmociones: " + std::to_string(rs.size()) + " recomendaciones de " +
                           std::to_string(diario::kRecomendaciones));
    for (const ContentFile& r : rs)
        b.c.iteracionDatosRecomendaciones.push_back(
            {r.text("texto", ""), r.text("imagen", ""), engine::AudioClip::load(r.text("audio", ""), 4)});
}

// The entries are kept as strings because one character, such as an accented letter in UTF-8, can
// take more than one byte.
std::vector<std::string> invalidChars(const ContentFile& content) {
    std::vector<std::string> out;
    for (const ContentFile& c : content.objects("CaracteresInvalidos")) out.push_back(c.text("caracter", ""));
    return out;
}

// Builds both arrows in one loop, the left one first. They differ in side, in the handle they fill
// and in the step they take; the sound and the arrow refresh are common to both.
void arrows(Builder& b, Object& canvas, kit::PagedView& v) {
    Handle<Velmar::PagedScrollRect> scroll(&v.scroll);
    for (bool derecha : {false, true}) {
        // An arrow's inner edge is 43 from its middle, at 547. The last emotion card, 240 wide at
        // 414, reaches about 541 when grown by 1.06, so it just stays clear.
        Object& o = diario::flecha(canvas, derecha ? "FlechaDerecha" : "FlechaIzquierda", derecha,
                                   {derecha ? 590.f : -590.f, -20, 86, 86});
        auto& f = o.addComponent<botonFlechaDiarioEmociones>();
        // Takes the first child as the arrow's background. diario::flecha must therefore have
        // given the object a child, since front() on an empty list is undefined.
        f.fondo = Handle<Object>(o.children().front().get());
        (derecha ? b.c.flechaDerecha : b.c.flechaIzquierda) = Handle<botonFlechaDiarioEmociones>(&f);
        f.onClick.add(kit::unaPaginaPorToque(engine::bound(b.c, [scroll, derecha](DiarioDeEmocionesScript& d) {
            if (!scroll) return;
            if (derecha) {
                // Runs at every forward tap and before the scroll, with no test of the page here,
                // so the script itself must decide whether there is a result to prepare.
                d.MoverseAIteracionResultados();
                scroll->ScrollForward();
            } else {
                scroll->ScrollBack();
            }
            d.AudioCambiarIteracion();
            d.ActualizarFlechas();
        })));
    }
}

}  // namespace

// Order matters here: the script exists before anything binds to it, the refused characters are
// read before the question pages copy them, and the pages exist before the arrows that turn them.
// At run time taps go to the script, the arrows scroll, and each page change calls back into the
// script.
void buildDiarioDeEmociones(engine::App& app) {
    Object& root = app.createObject("DiarioDeEmociones");
    auto& c = root.addComponent<DiarioDeEmocionesScript>();
    c.select = engine::AudioClip::load("click", 0.2f);
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    c.terminarActividad = engine::AudioClip::load("salir", 0.5f);
    // The characters start out empty because they are read from the content, which belongs to the
    // builder from this line on.
    Builder b{app, kit::loadContent(kEscena), c, {}};
    b.invalidos = invalidChars(b.content);
    loadRecommendations(b);

    Object& canvas = kit::screenCanvas(app);
    engine::Image& fondo = kit::panel(canvas, "Background", color::fondo);
    fondo.raycastTarget = false;
    auto& bgAnim = fondo.object().addComponent<engine::Animator>();
    // Paired by index with the diary's emotion numbers, so this order must follow theirs;
    // otherwise a state would fade to another emotion's colour.
    const char* estados[diario::kEmociones] = {"backgroundAlegria", "backgroundTristeza", "backgroundEnojo",
                                               "backgroundMiedo"};
    for (int e = 0; e < diario::kEmociones; ++e)
        bgAnim.addState(estados[e], engine::clips::colorChange(color::fondo, diario::colorSuave(e), 0.6f));
    c.background = Handle<Object>(&fondo.object());

    kit::topBand(canvas, color::diario, 100);
    kit::heading(canvas, "Titulo", b.content.text("titulo", "Mi diario de emociones"), {0, 310, 760, 70}, 44);
    engine::Text& pagina = kit::label(canvas, "TextoIteracion", "1/6", {560, 310, 120, 60},
                                      {kit::kFontBoton, color::textoClaro, Align::MiddleCenter, true});
    c.textoIteracion = Handle<engine::Text>(&pagina);

    kit::PagedViewOptions opts;
    // A swipe would skip what the right arrow does before it scrolls.
    opts.draggable = false;
    kit::PagedView v = kit::pagedView(canvas, "Paginas", {0, -30, 1100, 540}, kPaginas, opts);
    v.scroll.onSelectionChangeDelay = true;
    pageZero(b, *v.pages[0]);
    // Page 1 collects every emotion's faces and pages 2 to 4 every emotion's questions, each in
    // its own hidden holder.
    for (int e = 0; e < diario::kEmociones; ++e) {
        facesPage(b, *v.pages[1], e);
        for (int q = 0; q < diario::kPreguntas; ++q) questionPage(b, *v.pages[static_cast<size_t>(q + 2)], e, q);
    }
    recommendationPage(b, *v.pages[5]);
    // The page index is optional, so the script's handle may stay empty.
    if (v.indexTable) c.index = Handle<Object>(&v.indexTable->object());
    // The script catches up with the new page first, so the arrows are refreshed from its updated
    // state.
    v.scroll.onSelectionChange.bind(c, [](DiarioDeEmocionesScript& d) {
        d.update();
        d.ActualizarFlechas();
    });
    arrows(b, canvas, v);

    engine::Image& blocker = kit::image(canvas, "BloqueoToques", {0, 0, 1280, 720}, color::transparente);
    // The cover spans the whole 1280 by 720 canvas, so it must start without taking hits or it
    // would swallow every touch. Its component gets the scroll view to work with.
    blocker.raycastTarget = false;
    blocker.object().addComponent<diarioDeEmocionesRaycastBlocker>().scroll = Handle<Velmar::PagedScrollRect>(
        &v.scroll);
    // Leaving before the entry is stored stores nothing; once it is stored, "Terminar" replaces the leave button.
    Object& modal = leaveActivityDialog(canvas, 0, "SubmenuDiarioDeEmociones");
    // The dialog must carry a ModalSalirScript, as the result is used without a test. The script
    // keeps this button so that it can act on it once "Terminar" takes over.
    c.botonAbandonar = Handle<Object>(modal.getComponent<ModalSalirScript>()->botonSalir.get());
    c.fader = Handle<Object>(&kit::fader(app));
}

}  // namespace ondrel
