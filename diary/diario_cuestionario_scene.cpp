// The diary questionnaire with answered flags (reached through --scene):
// emotion, faces, three questions with an "otro" answer and a
// recommendation, with a continue and a back button.
#include <array>
#include <string>

#include "core/widgets/boton.h"
#include "core/widgets/contador_caracteres.h"
#include "core/widgets/paged_scroll_rect.h"
#include "core/widgets/paged_view.h"
#include "core/widgets/ui_kit.h"
#include "core/widgets/una_pagina_por_toque.h"
#include "diary/diario_kit.h"
#include "diary/diario_opciones.h"
#include "diary/diario_resultados_lista_magnetismo.h"
#include "diary/diario_scroll_control.h"
#include "diary/diary_scenes.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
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

// This page's emotion order and the diary's emotion each one stands for.
constexpr std::array<int, 4> kDiario = {diario::Alegre, diario::Enojado, diario::Triste, diario::Miedoso};
// Runs parallel to kDiario, so both must keep the same order. The short form ends up in object
// names: emotion 0, second question gives the suffix "AleP2", and its first option is "Op1AleP2".
constexpr std::array<const char*, 4> kCortos = {"Ale", "Eno", "Tri", "Mie"};

// Gives the animator a resting state to start in, with all its scales at 1, so nothing pops when
// the page is built. The named states start and end at scale 1 as well, so playing one leaves the
// object at its own size.
void idleStates(engine::Animator& a, std::initializer_list<const char*> states) {
    a.addState("idle", engine::clips::scalePop(1, 1, 1, 0.01f));
    a.initialState = "idle";
    for (const char* s : states) a.addState(s, engine::clips::scalePop(1, 1.08f, 1, 0.2f));
}

// Works in two passes: the first creates the four cards and collects their handles, the second
// binds the clicks. Each click handler copies the whole list, so binding inside the first loop
// would give the early buttons a list without the later ones.
void emotionButtons(Object& page, DiarioScrollControl& c) {
    kit::label(page, "Pregunta", "¿Cómo te sientes hoy?", {0, 200, 1000, 60}, kit::titulo());
    // Date and time are created blank; the controller receives their handles just below and has to
    // supply the words.
    engine::Text& fecha = kit::label(page, "Fecha", "", {-190, 145, 560, 44}, {kit::kFontCuerpo, color::acento});
    engine::Text& hora = kit::label(page, "Hora", "", {250, 145, 260, 44}, {kit::kFontCuerpo, color::acento});
    c.Fecha = Handle<engine::Text>(&fecha);
    c.Hora = Handle<engine::Text>(&hora);
    std::vector<Handle<Object>> all;
    const bool nina = diario::esNina();
    for (size_t i = 0; i < 4; ++i) {
        // The button's name carries the stored word; its label is read in the child's gender.
        const std::string word(diario::palabra(kDiario[i]));
        const std::string etiqueta = diario::etiquetaEmocion(word, nina);
        // The card middles fall at -420, -140, 140 and 420; with cards 240 wide that leaves a gap
        // of 40 between neighbours.
        engine::Image& bg = diario::card(page, diario::nombreBoton(kDiario[i]),
                                         {-420 + 280.f * static_cast<float>(i), -30, 240, 280});
        Object& o = bg.object();
        // The picture and the label do not take pointer hits, so a tap on either reaches the card,
        // which holds the Button.
        kit::image(o, "Cara", {0, 30, 170, 170}, Color::white(), "diario/Boton" + word, etiqueta).raycastTarget = false;
        kit::label(o, "Texto", etiqueta, {0, -100, 230, 50}, {kit::kFontBoton, color::texto, Align::MiddleCenter, true})
            .raycastTarget = false;
        idleStates(o.addComponent<engine::Animator>(), {"select_boton", "deselect_boton"});
        all.emplace_back(&o);
    }
    for (size_t i = 0; i < 4; ++i)
        all[i]->addComponent<engine::Button>().onClick.bind(c, [all, i](DiarioScrollControl& control, Object& boton) {
            // Tapping one card deselects the other three before it selects the tapped one, so two
            // never stay chosen. The handle test skips a card that has since been destroyed.
            for (size_t j = 0; j < all.size(); ++j)
                if (j != i && all[j]) control.DeSeleccionar(*all[j]);
            control.Seleccionar(boton);
        });
}

// Here e is a position in kDiario, not the diary's own emotion number, so diary calls must go
// through kDiario[e]. The four emotions' faces share one page and the same places, which is why
// each set starts hidden and is handed to the controller in emociones[e].
void facesPage(Object& page, DiarioScrollControl& c, size_t e) {
    auto& d = c.emociones[e];
    engine::Text& t = kit::label(page, std::string("texto") + kCortos[e], "Elige la carita que se parece a ti.",
                                 {0, 190, 1060, 80}, {38, color::texto, Align::MiddleCenter, true});
    t.object().setActive(false);
    d.texto = Handle<Object>(&t.object());
    // Drops the first seven characters of the face's name and keeps the rest, which then forms
    // both the object names and the picture paths. A name shorter than seven characters would make
    // substr throw.
    const std::string letra = diario::nombreCara(kDiario[e], 1).substr(7);
    std::vector<Handle<Object>> faces;
    for (int k = 1; k <= 4; ++k) {
        // Names and pictures count the faces from 1, while places and the img array count from 0:
        // k = 3 sits at x = 140 and is stored in img[2].
        engine::Image& f = kit::image(page, "img" + std::to_string(k) + letra, {-420 + (k - 1) * 280.f, -30, 200, 200},
                                      Color::white(), "diario/caras/" + letra + std::to_string(k),
                                      "Carita " + std::to_string(k));
        f.preserveAspect = true;
        idleStates(f.object().addComponent<engine::Animator>(), {"select_image", "deselect_image"});
        f.object().setActive(false);
        d.img[static_cast<size_t>(k - 1)] = Handle<Object>(&f.object());
        faces.emplace_back(&f.object());
    }
    // Binds only once all four handles are collected, for the same reason as the emotion buttons.
    for (size_t k = 0; k < faces.size(); ++k)
        faces[k]->addComponent<engine::Button>().onClick.bind(c,
                                                              [faces, k](DiarioScrollControl& control, Object& cara) {
                                                                  // The other faces are deselected first, so one face
                                                                  // at most remains chosen after a tap.
                                                                  for (size_t j = 0; j < faces.size(); ++j)
                                                                      if (j != k && faces[j])
                                                                          control.DeSeleccionarImagen(*faces[j]);
                                                                  control.SeleccionarImagen(cara);
                                                              });
}

// Lays the options out in two columns, filled row by row; the integer division gives the row. Slot
// 0 is at (-262, 130) and slot 3 at (262, 54). Rows are 76 apart and boxes 66 high, so 10 stays
// free between them.
kit::Box slot(size_t i) { return {(i % 2 == 0) ? -262.f : 262.f, 130 - static_cast<float>(i / 2) * 76.f, 500, 66}; }

// Builds the box, its label and its two animation states, and returns the Toggle so that the
// caller can bind the handler that fits an ordinary option or "Otro".
engine::Toggle& optionToggle(Object& parent, const std::string& name, const std::string& text, kit::Box b) {
    engine::Image& bg = kit::image(parent, name, b, Color::white());
    bg.cornerRadius = 20;
    // The label is 40 narrower than its box, a margin of 20 on each side, and lets taps through to
    // the toggle.
    kit::label(bg.object(), "Texto", text, {0, 0, b.w - 40, b.h - 6},
               {kit::kFontPequena, color::texto, Align::MiddleLeft})
        .raycastTarget = false;
    bg.object().addComponent<engine::Animator>();
    auto& a = *bg.object().getComponent<engine::Animator>();
    for (const char* s : {"check", "uncheck"}) a.addState(s, engine::clips::scalePop(1, 1.03f, 1, 0.15f));
    return bg.object().addComponent<engine::Toggle>();
}

// Builds one question of one emotion inside a holder that fills the page and starts inactive. Each
// question page carries four such holders on top of each other, one per emotion, so only the
// chosen emotion's holder should be active at a time. q counts from 0, but names use q + 1.
void questionPage(Object& page, DiarioScrollControl& c, size_t e, int q) {
    auto& d = c.emociones[e];
    const std::string sufijo = std::string(kCortos[e]) + "P" + std::to_string(q + 1);
    Object& o = page.app().createObject("Pregunta" + std::to_string(q + 1) + kCortos[e], &page);
    kit::fill(o);
    o.setActive(false);
    d.pregunta[static_cast<size_t>(q)] = Handle<Object>(&o);
    // The wording depends on the question alone; what differs between emotions is the list of
    // options.
    static const char* kPreguntas[3] = {"¿Qué sientes en tu cuerpo?", "¿En qué piensas?", "¿Cómo lo demuestras hoy?"};
    kit::label(o, "Pregunta", kPreguntas[q], {0, 200, 1060, 70}, {36, color::texto, Align::MiddleCenter, true});
    const auto& ops = diario::opciones(kDiario[e], q);
    for (size_t i = 0; i < ops.size(); ++i) {
        const std::string text = diario::etiquetaOpcion(ops[i], diario::esNina());
        engine::Toggle& t = optionToggle(o, "Op" + std::to_string(i + 1) + sufijo, text, slot(i));
        // All the ordinary options share this handler and the binding carries no numbers. Emotion,
        // question and option are spelled out in the object's name, so changing the naming pattern
        // can affect code that reads it.
        t.onValueChanged.bind(c, &DiarioScrollControl::SeleccionarOpcion);
    }
    // "Otro" takes the slot after the last option: with five options it gets slot 5, at (262,
    // -22).
    engine::Toggle& otro = optionToggle(o, "OpOtro" + sufijo, "Otro: ", slot(ops.size()));
    otro.onValueChanged.bind(c, &DiarioScrollControl::SeleccionarOpcionOtro);
    // The field's top edge is at -138 and the fourth row of boxes ends at -131, so up to eight
    // boxes, "Otro" included, fit above it. A fifth row would run into the field.
    engine::Image& campo = kit::image(o, "Otro" + sufijo, {0, -168, 1000, 60}, Color::white());
    campo.cornerRadius = 16;
    // Shrinking the text by the counter's width and shifting it left by half of that keeps the
    // left edge at -480 and moves only the right edge, which leaves room for the counter.
    engine::Text& texto = kit::label(campo.object(), "Texto", "",
                                     {-kit::kAnchoContador / 2, 0, 960 - kit::kAnchoContador, 50},
                                     {kit::kFontCuerpo, color::texto, Align::MiddleLeft});
    // What the child types is shown literally instead of being read as markup.
    texto.richText = false;
    auto& field = campo.object().addComponent<engine::InputField>();
    field.textComponent = Handle<engine::Text>(&texto);
    kit::limiteVisible(field, 60);
    field.onValueChanged.bind(c, &DiarioScrollControl::OtroTextoCambiado);
    campo.object().setActive(false);
    d.otro[static_cast<size_t>(q)] = Handle<engine::InputField>(&field);
}

// Prepares one hidden background per emotion, but a single picture and text that all
// recommendations share. Both are empty here; the controller fills them through its handles.
void recommendationPage(Object& page, DiarioScrollControl& c, const ContentFile& content) {
    for (size_t e = 0; e < 4; ++e) {
        engine::Image& bg = kit::image(page, std::string("background") + kCortos[e], {0, 0, 1100, 540},
                                       diario::colorSuave(kDiario[e]));
        kit::fill(bg.object());  // the whole page, clear of the dots
        bg.raycastTarget = false;
        bg.object().addComponent<engine::Animator>().addState("background", engine::clips::fadeAlpha(0, 1, 0.5f));
        bg.object().setActive(false);
        c.emociones[e].background = Handle<Object>(&bg.object());
    }
    engine::Image& pic = kit::image(page, "Imagen", {-330, 20, 300, 300}, Color::white(), "", "Recomendación");
    pic.preserveAspect = true;
    c.imagen = Handle<engine::Image>(&pic);
    engine::Text& text = kit::label(page, "Recomendacion", "", {170, 40, 640, 300},
                                    {36, color::texto, Align::MiddleLeft, true});
    c.recomendacion = Handle<engine::Text>(&text);
    // Entries keep the content's order, so a position in the controller's list is the position in
    // the content. Missing text or picture keys become empty strings.
    for (const ContentFile& r : content.objects("recomendaciones"))
        c.iteracionDatosRecomendaciones.push_back(
            {r.text("texto", ""), r.text("imagen", ""), engine::AudioClip::load(r.text("audio", ""), 4)});
}

}  // namespace

// Creates the controller first, because every page builder writes handles into it. Page 0 holds
// the emotions, page 1 the faces, pages 2 to 4 the questions and page 5 the recommendation.
// "Continuar" drives the flow: it prepares the next page, saves and then scrolls.
void buildDiarioCuestionario(engine::App& app) {
    // The texts of the recommendations are the diary page's.
    const ContentFile content = kit::loadContent("DiarioDeEmociones");
    Object& root = app.createObject("DiarioScrollControl");
    auto& c = root.addComponent<DiarioScrollControl>();
    c.sel = engine::AudioClip::load("click", 0.2f);
    c.des = engine::AudioClip::load("tick", 0.2f);
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    app.createObject("DiarioResultadosListaMagnetismo").addComponent<DiarioResultadosListaMagnetismo>();

    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::topBand(canvas, color::diario, 100);
    kit::heading(canvas, "Titulo", "Cuestionario del diario", {0, 310, 900, 70}, 44);
    kit::PagedViewOptions opts;
    // Dragging is off because a swipe would turn the page without the loading and saving that
    // "Continuar" does.
    opts.draggable = false;
    kit::PagedView v = kit::pagedView(canvas, "Paginas", {0, -30, 1100, 540}, 6, opts);
    emotionButtons(*v.pages[0], c);
    // Every emotion's faces and questions are built up front and hidden, so choosing an emotion
    // only has to reveal objects that already exist.
    for (size_t e = 0; e < 4; ++e) {
        facesPage(*v.pages[1], c, e);
        for (int q = 0; q < 3; ++q) questionPage(*v.pages[static_cast<size_t>(q + 2)], c, e, q);
    }
    recommendationPage(*v.pages[5], c, content);

    // The buttons hold a handle rather than a reference, so their handlers can do nothing when the
    // scroll view no longer exists.
    Handle<Velmar::PagedScrollRect> scroll(&v.scroll);
    Boton& atras = kit::textButton(canvas, "BotonAtras", "Atrás", {-450, -320, 240, 70},
                                   kit::unaPaginaPorToque(engine::bound(c, [scroll](DiarioScrollControl& d) {
                                       if (!scroll) return;
                                       scroll->ScrollBack();
                                       d.AudioCambiarIteracion();
                                   })));
    Boton& continuar = kit::textButton(canvas, "BotonContinuar", "Continuar", {450, -320, 240, 70},
                                       kit::unaPaginaPorToque(engine::bound(c, [scroll](DiarioScrollControl& d) {
                                           if (!scroll) return;
                                           // The faces are loaded on leaving phase 0 and the
                                           // questions on leaving phase 1, before the scroll, so
                                           // the next page has its content when it comes into
                                           // view. GuardarInformacion runs at every forward tap,
                                           // whatever the phase; "Atrás" neither loads nor saves.
                                           if (d.fase == 0) d.CargarImagenes(d.elegida());
                                           if (d.fase == 1) d.CargarPreguntas();
                                           d.GuardarInformacion();
                                           scroll->ScrollForward();
                                           d.AudioCambiarIteracion();
                                       })));
    c.botonAtras = Handle<Boton>(&atras);
    c.botonContinuar = Handle<Boton>(&continuar);
    kit::fader(app);
}

}  // namespace ondrel
