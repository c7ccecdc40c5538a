// The scene "Reconocimiento_ReconozcoTusEmociones": 13 pages of a picture,
// a situation and two, three or four options, the check mark shown on a
// right answer, and the fader.
#include <algorithm>
#include <string>
#include <vector>

#include "activities/recognition/recognition_scenes.h"
#include "activities/recognition/reconozco/reconozco_scroll_control.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ReconozcoScrollControl;
// Names the scene and prefixes its log lines; the test loads the scene and its content file by
// this same name.
constexpr const char* kEscena = "Reconocimiento_ReconozcoTusEmociones";

void avisar(const std::string& que) { engine::Log::write(std::string(kEscena) + ": " + que); }

// A record holds exactly the options its page shows, among them the one
// answer all its pictures share.
Control::DatosPreguntas leerRegistro(const ContentFile& j, int opciones, const std::string& donde) {
    // The checks below only log. A record that fails them is still returned and shown.
    Control::DatosPreguntas d;
    for (const auto& i : actividad::objetos(j, "imagenes", 1))
        d.imagenes.push_back({i.text("imagen", ""), i.text("respuestaCorrecta", "")});
    d.expresiones = actividad::textos(j, "expresiones", 1);
    d.opciones = actividad::textos(j, "opciones", 1);
    // With too many options the page shows only the first ones after the shuffle: three options on
    // a two-button page leave one out, and that one may be the answer.
    if (static_cast<int>(d.opciones.size()) != opciones)
        avisar(donde + " has " + std::to_string(d.opciones.size()) + " options, its page shows " +
               std::to_string(opciones));
    // mostrar() shuffles pictures and options independently, so whichever picture comes first must
    // find its answer among the options. front() is read only inside the loop, where the list
    // cannot be empty.
    for (const auto& i : d.imagenes)
        if (std::find(d.opciones.begin(), d.opciones.end(), i.respuestaCorrecta) == d.opciones.end() ||
            i.respuestaCorrecta != d.imagenes.front().respuestaCorrecta)
            avisar(donde + ": the answer of " + i.imagen + " is not its record's one option");
    return d;
}

std::vector<Control::DatosPreguntas> leerPool(const ContentFile& content, const std::string& clave, size_t minimo,
                                              int opciones) {
    std::vector<Control::DatosPreguntas> pool;
    // pool.size() is read before the push, so it is the index of the record being parsed: the
    // first is reported as clave[0].
    for (const auto& j : actividad::objetos(content, clave, minimo))
        pool.push_back(leerRegistro(j, opciones, clave + "[" + std::to_string(pool.size()) + "]"));
    return pool;
}

engine::Animator& animadorImagen(Object& o) {
    auto& anim = o.addComponent<engine::Animator>();
    // Seleccionar() plays these states by name, twitch for a right answer and desvanecer for a
    // wrong one, so a renamed state must be renamed there too.
    anim.addState("twitch", engine::clips::scalePop(1, 1.08f, 1, 0.4f));
    anim.addState("desvanecer", engine::clips::fadeAlpha(1, 0.45f, 0.5f));
    return anim;
}

// The page's picture, situation and options; each option grades itself.
Control::ObjetosIteracion pagina(Object& p, int numero, int opciones, Handle<Control> c) {
    Control::ObjetosIteracion o;
    engine::Image& img = actividad::image(p, "Imagen", {-330, 20, 380, 380}, engine::Color::white(), "",
                                          "Imagen " + std::to_string(numero));
    // The picture is no target for taps; only the option buttons answer.
    img.raycastTarget = false;
    img.cornerRadius = 28;
    animadorImagen(img.object());
    o.imagen1 = Handle<Object>(&img.object());
    o.expresion1 = Handle<engine::Text>(
        &actividad::label(p, "Expresion", "", {230, 140, 640, 170},
                          {actividad::kFontBoton, actividad::color::texto, engine::Text::Align::MiddleCenter, true}));
    for (int i = 0; i < opciones; ++i) {
        // Options fill two columns, at x 70 and 390, and two rows, at y -20 and -135. The third of
        // three would stand alone in the left column, so it goes to 230, halfway between them.
        // With four options, index 2 stays at 70 and index 3 takes 390.
        const bool sola = opciones == 3 && i == 2;
        const float x = sola ? 230.f : i % 2 == 0 ? 70.f : 390.f;
        const float y = i < 2 ? -20.f : -135.f;
        // The label is empty until mostrar() writes it. All buttons share one handler, which
        // receives the tapped button and reads its text, so no index has to survive the shuffle.
        Object& b = actividad::opcion(p, "Opcion" + std::to_string(i + 1), "", {x, y, 300, 96},
                                      engine::bound(c, &Control::Seleccionar));
        // Handles are stored in button order, and slots past the page's count stay empty.
        // mostrar() checks each one before writing.
        o.textoOpcion[static_cast<size_t>(i)] = Handle<engine::Text>(actividad::textoDe(&b));
    }
    return o;
}

// A check mark under the picture, where it hides nothing of the situation;
// it pops up and hides itself after 1 s, every time it is shown.
Object& marcaCorrecto(Object& canvas) {
    engine::Text& t = actividad::label(
        canvas, "Correcto", "✔", {-330, -228, 110, 110},
        {96, engine::Color::bytes(46, 160, 67), engine::Text::Align::MiddleCenter, true});
    t.outline = true;  // reads on any picture behind it
    t.outlineColor = engine::Color::white();
    Object& o = t.object();
    auto& anim = o.addComponent<engine::Animator>();
    engine::AnimClip clip = engine::clips::scalePop(0.2f, 1.2f, 1, 0.3f);
    // The clip switches its own object off at 1 s, so no code has to hide the mark after a right
    // answer.
    clip.track("", engine::AnimProperty::Active, {{0, 1}, {1, 0}});
    anim.addState("Mostrar", std::move(clip));
    // As the initial state, the pop needs no separate play call: Seleccionar() only sets the
    // object active.
    anim.initialState = "Mostrar";
    o.setActive(false);
    return o;
}

}  // namespace

void buildReconozcoTusEmociones(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ReconozcoScrollControl");
    // The minimum sizes 10, 1 and 2 add up to kPaginas, and the option counts 2, 3 and 4 repeat
    // what opcionesDe() gives for those pages. Change them together. start() reads these pools, so
    // they must be filled before it runs.
    c.iteracionDatosPreguntas1a10 = leerPool(content, "iteracionDatosPreguntas1a10", 10, 2);
    c.iteracionDatosPreguntas11 = leerPool(content, "iteracionDatosPreguntas11", 1, 3);
    c.iteracionDatosPreguntas12a13 = leerPool(content, "iteracionDatosPreguntas12a13", 2, 4);
    c.sonidoCorrecto = actividad::elogios();
    c.sonidoIncorrecto = engine::AudioClip::load("error", 0.4f);
    c.seleccionarbtn = engine::AudioClip::load("click", 0.1f);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kReconocimiento, Control::kActividad,
        actividad::contentText(content, "titulo", "Reconozco tus emociones"));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 222, 1100, 60});
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, Control::kPaginas, {0, -60, 1240, 520});
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    for (int i = 0; i < Control::kPaginas; ++i) {
        Control::ObjetosIteracion o = pagina(*v.pages[static_cast<size_t>(i)], i + 1, Control::opcionesDe(i), h);
        // Pages are appended in order with the same split that porPagina() uses, so page 10
        // becomes objetosIteracion11[0] and page 11 becomes objetosIteracion12a13[0].
        auto& lista = i < 10 ? c.objetosIteracion1a10 : i == 10 ? c.objetosIteracion11 : c.objetosIteracion12a13;
        lista.push_back(o);
    }
    // The mark hangs on the canvas and not on a page, so a single one serves all thirteen.
    c.correcto = Handle<Object>(&marcaCorrecto(p.canvas));
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
