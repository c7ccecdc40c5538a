// The scene "Comunicacion_EscucharInformacionPersonal": the character pager
// (picture, name, speaker, a "now answer" tag) and the question pager
// (question and three options), both without swipes, their counters, the
// leave dialog and the fader.
#include <string>
#include <vector>

#include "activities/communication/communication_scenes.h"
#include "activities/communication/escuchar/escuchar_infor_personal_ocultar_preguntas.h"
#include "activities/communication/escuchar/scroll_control_escuchando_info_preguntas.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
using Control = ScrollControlEscuchandoInfoPreguntas;
namespace color = actividad::color;
constexpr const char* kEscena = "Comunicacion_EscucharInformacionPersonal";

// Each character's picture, name and clip join one list in file order; its questions go to the
// list that listaDe gives for the name. Problems in the content are only logged, and reading goes
// on.
void leerContenido(const ContentFile& content, Control& c) {
    for (const ContentFile& p : content.objects("personajes")) {
        const std::string nombre = p.text("nombre", "");
        c.imagenesScrollAudios.push_back(
            {p.text("imagen", ""), nombre, engine::AudioClip::loadResource(p.text("audio", ""))});
        // The picture entry is already stored, so a character whose name listaDe does not know
        // still counts toward the five, but its questions are skipped.
        Control::Lista* lista = c.listaDe(nombre);
        if (!lista) {
            engine::Log::write("Contenido " + p.where() + ": \"" + nombre + "\" no es un personaje");
            continue;
        }
        for (const ContentFile& q : p.objects("preguntas")) {
            Control::DatosPreguntasIteraciones d{q.texts("preguntas"), q.texts("opciones"), {q.text("respuesta", "")}};
            // respuestas is built with exactly one entry, so [0] exists here. The search compares
            // whole wordings: the answer has to repeat one of the options letter for letter.
            if (d.preguntas.empty() || d.opciones.size() != 3 ||
                std::find(d.opciones.begin(), d.opciones.end(), d.respuestas[0]) == d.opciones.end())
                engine::Log::write("Contenido " + q.where() +
                                   ": hacen falta una pregunta y 3 opciones con la respuesta");
            // A question that fails the check is logged and still appended, so those after it keep
            // their positions in the list.
            lista->push_back(std::move(d));
        }
        // Five characters with three questions each fill the 15 pages of the question pager. A
        // longer list raises no message.
        if (lista->size() < 3) engine::Log::write("Contenido " + p.where() + ": menos de 3 preguntas");
    }
    if (c.imagenesScrollAudios.size() < Control::kPersonajes)
        engine::Log::write("Contenido " + content.where() + ": faltan personajes");
}

// Image, audio source, animator, speaker script and pointer trigger all sit on one object. Its
// side of 110 with a corner radius of 55 makes it a circle.
BocinaBotonScript& bocina(Object& pagina, Handle<Control> c) {
    engine::Image& img = actividad::image(pagina, "Bocina", {0, -50, 110, 110}, color::comunicacion);
    img.cornerRadius = 55;
    Object& o = img.object();
    actividad::audioSource(o);
    // A speaker, the sign of "listen" (a note would say "music").
    engine::Image& icono = actividad::image(o, "Icono", {-14, 0, 76, 76}, Color::white(), "comunicacion/bocina",
                                            "Escuchar");
    icono.preserveAspect = true;
    // Icon and lines take no pointer hits, so a press on them reaches the round image that carries
    // the trigger.
    icono.raycastTarget = false;
    std::vector<Object*> lineas;
    // The lines grow to the right like sound waves: x is 22, 32 and 42, the heights are 20, 32 and
    // 44.
    for (int i = 0; i < 3; ++i) {
        engine::Image& l = actividad::image(o, "Linea" + std::to_string(i + 1), {22.f + 10 * i, 0, 5, 20.f + 12 * i},
                                            color::textoClaro);
        l.raycastTarget = false;
        lineas.push_back(&l.object());
    }
    auto& anim = o.addComponent<engine::Animator>();
    engine::AnimClip sonando = engine::clips::scalePop(1, 1.1f, 1, 0.6f);
    sonando.loop = true;
    anim.addState("ReproducirSonido", sonando);
    anim.addState("Idle", engine::clips::scalePop(1, 1, 1, 0.1f));
    anim.addState("Pausa", engine::clips::scalePop(1, 0.95f, 0.95f, 0.1f));
    auto& b = o.addComponent<BocinaBotonScript>();
    b.bocina = Handle<Object>(&o);
    b.linea1 = Handle<Object>(lineas[0]);
    b.linea2 = Handle<Object>(lineas[1]);
    b.linea3 = Handle<Object>(lineas[2]);
    b.colorBocina = color::comunicacion;
    b.colorHover = Color::bytes(66, 165, 245);
    b.colorClick = Color::bytes(21, 101, 192);
    b.colorDisable = color::botonDeshabilitado;
    Handle<BocinaBotonScript> hb(&b);
    b.TerminoDeReproducirElAudioCompleto.bind(c, &Control::AlTerminarAudio);
    b.PausoElAudio.bind(c, &Control::AlPausar);
    using T = engine::PointerEventType;
    auto& trigger = o.addComponent<engine::EventTrigger>();
    trigger.on(T::Down, engine::bound(b, &BocinaBotonScript::Down));
    // The speaker handles the release first, so AlPausar runs after whatever that release did to
    // the playback. c is tested only after Up has run.
    trigger.on(T::Up, std::function<void(Object&)>([hb, c](Object&) {
                   if (hb) hb->Up();
                   if (!c) return;
                   c->BocinaSonidoSeleccion();
                   c->AlPausar();  // answers wait while a recording replays
               }));
    return b;
}

// The answer panel's fade of its image and text, and of its dots when they come with it.
engine::AnimClip fundido(float from, float to, bool conPuntos) {
    engine::AnimClip clip = engine::clips::fadeAlpha(from, to, 0.3f);
    engine::clips::append(clip, engine::clips::fadeAlpha(from, to, 0.3f, "Texto"));
    if (conPuntos) engine::clips::append(clip, engine::clips::fadeAlpha(from, to, 0.3f, "Puntos"));
    return clip;
}

// A character page: the picture, the speaker and, below it, the answer panel
// (hidden until the recording has been heard) with its dots and the
// companion that hides and shows them.
Control::ScrollAudios paginaPersonaje(Object& p, Handle<Control> c, const std::string& ahora, Control& control) {
    engine::Image& fondo = actividad::image(p, "Fondo", {0, 110, 220, 220}, Color::white(), "", "Personaje");
    fondo.preserveAspect = true;
    fondo.raycastTarget = false;
    engine::Image& tag = actividad::image(p, "Panel", {0, -150, 420, 56}, Color::bytes(255, 193, 7));
    tag.cornerRadius = 28;
    tag.raycastTarget = false;
    // Tag, text and dots start hidden through their alpha alone, the same value that the fades
    // below move between 0 and 1.
    tag.color.a = 0;
    actividad::label(tag.object(), "Texto", ahora, {0, 0, 400, 50},
                     {actividad::kFontPequena, color::texto, engine::Text::Align::MiddleCenter, true})
        .color.a = 0;
    engine::Text& puntos = actividad::label(
        tag.object(), "Puntos", "• • •", {110, 100, 90, 40},
        {actividad::kFontPequena, color::comunicacion, engine::Text::Align::MiddleCenter, true});
    puntos.color.a = 0;
    puntos.object().addComponent<engine::Animator>().addState("Desaparecer", engine::clips::fadeAlpha(1, 0, 0.3f));
    auto& anim = tag.object().addComponent<engine::Animator>();
    // Aparecer brings the dots in together with the tag, while Desaparecer leaves them out: they
    // have an animator of their own and can fade while the tag stays.
    anim.addState("Aparecer", fundido(0, 1, true));
    anim.addState("Desaparecer", fundido(1, 0, false));
    tag.object().addComponent<EscucharInforPersonalOcultarPreguntas>().dotdotdot = Handle<Object>(&puntos.object());
    // One panel is added for each page built, so Paneles and scrollAudios share the page number as
    // their index.
    control.Paneles.push_back(Handle<Object>(&tag.object()));
    return {Handle<engine::Image>(&fondo), Handle<BocinaBotonScript>(&bocina(p, c)), ""};
}

// Option n: a holder whose child 0 is the background, child 2 the label.
engine::Text& opcion(Object& pagina, int n, Handle<Control> c) {
    // Creation order fixes the child numbers: Fondo 0, Borde 1, Texto 2. A new part created before
    // Texto would move the label away from child 2, where it is looked up.
    Object& o = pagina.app().createObject("Opcion" + std::to_string(n), &pagina);
    // The options stand at y 50, -50 and -150; with a height of 88 that leaves a gap of 12 between
    // them.
    actividad::place(o, {0, 50.f - 100.f * (n - 1), 580, 88});
    engine::Image& fondo = actividad::image(o, "Fondo", {0, 0, 580, 88}, Color::white());
    fondo.cornerRadius = 24;
    engine::Image& borde = actividad::image(o, "Borde", {0, -40, 540, 4}, Color::bytes(0, 0, 0, 30));
    borde.raycastTarget = false;
    engine::Text& t = actividad::label(o, "Texto", "", {0, 0, 550, 84},
                                       {actividad::kFontCuerpo, color::texto, engine::Text::Align::MiddleCenter, true});
    Handle<Object> label(&t.object());
    auto& boton = fondo.object().addComponent<engine::Button>();
    boton.colors = {Color::white(), Color::white(), Color::white(), Color::white(), 1};  // the look is the screen's
    // The tap lands on the background, but Seleccionar is handed the label's object, which holds
    // the wording of the chosen option.
    boton.onClick.bind(c, [label](Control& control) {
        if (label) control.Seleccionar(*label);
    });
    return t;
}

// The question is created first but returned last, because the struct lists the three options
// before textoPregunta. All four are Text handles, so a wrong order would still compile.
Control::IteracionObjetosAudios paginaPregunta(Object& p, Handle<Control> c) {
    engine::Text& q = actividad::label(p, "TextoPregunta", "", {0, 170, 600, 110},
                                       {actividad::kFontBoton, color::texto, engine::Text::Align::MiddleCenter, true});
    engine::Text& o1 = opcion(p, 1, c);
    engine::Text& o2 = opcion(p, 2, c);
    engine::Text& o3 = opcion(p, 3, c);
    return {Handle<engine::Text>(&o1), Handle<engine::Text>(&o2), Handle<engine::Text>(&o3), Handle<engine::Text>(&q)};
}

}  // namespace

// Sounds and content go into the controller c first, then the two pagers are built and their
// handles stored page by page, so an index in those vectors is a page number. Listeners get the
// handle h instead of the reference c.
void buildEscucharInformacionPersonal(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ScrollControlEscuchandoInfoPreguntas");
    c.sonidoSeleccionar = engine::AudioClip::load("click", 0.1f);
    c.sonidoSeleccionarSutil = engine::AudioClip::load("tick", 0.1f);
    c.sonidoIncorrecto = engine::AudioClip::load("error", 0.4f);
    for (size_t i = 0; i < c.sonidoCorrecto.size(); ++i)
        c.sonidoCorrecto[i] = engine::AudioClip::loadResource("comunicacion/correcto" + std::to_string(i + 1));
    leerContenido(content, c);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kComunicacion, Control::kActividad,
        actividad::contentText(content, "titulo", "Escuchar información personal"));
    p.textoFase.text = "1/5";
    // The names cross over here: the object TextoFase is the controller's textoFaseAudios and
    // counts characters, while TextoFasePreguntas is its textoFase and counts the three questions
    // of one character, not the 15 pages.
    c.textoFaseAudios = Handle<engine::Text>(&p.textoFase);
    engine::Text& preguntas = actividad::label(
        p.canvas, "TextoFasePreguntas", "1/3", {560, 222, 140, 50},
        {actividad::kFontBoton, color::comunicacion, engine::Text::Align::MiddleCenter, true});
    c.textoFase = Handle<engine::Text>(&preguntas);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {-60, 222, 1000, 50},
                     {actividad::kFontCuerpo, color::texto});

    actividad::PagedViewOptions oa;
    // With swipes off on both pagers, the child cannot move one of them out of step with the other
    // or with the controller's counters.
    oa.draggable = false;
    oa.indexName = "Index Table Audios";
    actividad::PagedView va = actividad::pagedView(p.canvas, "PaginasAudios", {-330, -30, 520, 470},
                                                   Control::kPersonajes, oa);
    c.scrolldeAudios = Handle<actividad::PagedScrollRect>(&va.scroll);
    const std::string ahora = actividad::contentText(content, "ahoraContesta", "¡Ahora contesta!");
    for (size_t i = 0; i < Control::kPersonajes; ++i)
        c.scrollAudios.push_back(paginaPersonaje(*va.pages[i], h, ahora, c));

    actividad::PagedViewOptions op;
    op.draggable = false;
    op.indexTable = true;
    actividad::PagedView vq = actividad::pagedView(p.canvas, "Paginas", {290, -30, 640, 470}, Control::kPreguntas, op);
    c.scroll = Handle<actividad::PagedScrollRect>(&vq.scroll);
    // Pages run through the characters three at a time: index 7 is character index 7 / 3 = 2 and
    // its question index 7 % 3 = 1.
    for (size_t i = 0; i < Control::kPreguntas; ++i)
        c.iteracionObjetosAudios.push_back(paginaPregunta(*vq.pages[i], h));
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
