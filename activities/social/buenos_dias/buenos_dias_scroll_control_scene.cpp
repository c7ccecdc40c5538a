// The scenes "HabilidadesSociales_BuenosDias" and
// "HabilidadesSociales_PautasSociales": pages of a picture (and an
// expression in the guidelines) with three options, and the fader.
#include <algorithm>
#include <string>
#include <vector>

#include "activities/social/buenos_dias/buenos_dias_scroll_control.h"
#include "activities/social/controles_sociales.h"
#include "activities/social/social_scenes.h"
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
using Control = BuenosDiasScrollControl;

// controlador names the root object, by which the tests find the component and which start puts in
// its log lines; both scenes use the same component class. titulo stands in when the content has
// no title, and conExpresion decides reading, checks and layout together.
struct Escena {
    const char* nombre;
    const char* controlador;
    const char* titulo;
    Control::Ajustes ajustes;
    bool conExpresion;
};

void avisar(const Escena& e, const std::string& que) { engine::Log::write(std::string(e.nombre) + ": " + que); }

// Each picture's answer must stand among the three options shown, and a
// guideline page needs its expression.
Control::DatosPreguntas leerRegistro(const Escena& e, const ContentFile& j, const std::string& donde) {
    // Incomplete records are logged and kept, so the index of a record still matches the content
    // and the scene opens anyway.
    Control::DatosPreguntas d;
    for (const auto& i : j.objects("imagenes"))
        d.imagenes.push_back({i.text("imagen", ""), i.text("respuestaCorrecta", ""), i.optionalText("caption")});
    if (e.conExpresion) d.expresiones = j.texts("expresiones");
    d.opciones = j.texts("opciones");
    if (d.imagenes.empty()) avisar(e, donde + " has no picture");
    if (e.conExpresion && d.expresiones.empty()) avisar(e, donde + " has no expression");
    // With a fourth option the shuffle could push the answer out, since a page shows the first
    // three only; with two, a button stays blank.
    if (d.opciones.size() != 3) avisar(e, donde + " has " + std::to_string(d.opciones.size()) + " options, not 3");
    for (const auto& i : d.imagenes)
        if (std::find(d.opciones.begin(), d.opciones.end(), i.respuestaCorrecta) == d.opciones.end())
            avisar(e, donde + ": the answer of " + i.imagen + " is not among its options");
    return d;
}

// The state names come from ajustes because Seleccionar plays them by those names; a literal here
// could drift apart from it.
engine::Animator& animadorImagen(Object& o, const Escena& e) {
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState(e.ajustes.estadoCorrecto, engine::clips::scalePop(1, 1.1f, 1, 0.4f));
    anim.addState(e.ajustes.estadoIncorrecto, engine::clips::fadeAlpha(1, 0.5f, 0.5f));
    return anim;
}

Control::ObjetosIteracion pagina(Object& p, const Escena& e, Handle<Control> c) {
    Control::ObjetosIteracion o;
    const actividad::Box caja = e.conExpresion ? actividad::Box{-300, 80, 300, 300}
                                               : actividad::Box{-300, 20, 360, 360};
    engine::Image& img = actividad::image(p, "Imagen", caja, engine::Color::white());
    // Keeps the picture from taking taps, so that only the options answer.
    img.raycastTarget = false;
    img.cornerRadius = 28;
    animadorImagen(img.object(), e);
    o.imagen1 = Handle<Object>(&img.object());
    if (e.conExpresion)
        o.expresion1 = Handle<engine::Text>(&actividad::label(
            p, "Expresion", "", {-300, -150, 560, 130},
            {actividad::kFontBoton, actividad::color::texto, engine::Text::Align::MiddleCenter, true}));
    // y is 130, 10 and -110; steps of 120 with a height of 100 leave 20 between neighbours.
    for (int i = 0; i < 3; ++i) {
        // All options share one handler, which receives the tapped button and reads its text; the
        // position says nothing, as the texts are shuffled at start.
        Object& b = social::opcion(p, "Opcion" + std::to_string(i + 1), {260, 130.f - 120.f * i, 520, 100},
                                   engine::bound(c, &Control::Seleccionar));
        o.textoOpcion[static_cast<size_t>(i)] = Handle<engine::Text>(actividad::textoDe(&b));
    }
    return o;
}

// Builds everything start relies on: records, page objects, sounds and handles. The component is
// added before the pages, because the option buttons bind to its handle.
void construir(engine::App& app, const Escena& e) {
    const ContentFile content = actividad::loadContent(e.nombre);
    Object& root = app.createObject(e.controlador);
    actividad::audioSource(root);
    auto& c = root.addComponent<Control>();
    Handle<Control> h(&c);
    c.ajustes = e.ajustes;
    // The size before the push is the index of the record being read, so a gap in the first one is
    // logged under iteracionDatosPreguntas[0].
    for (const auto& j : content.objects("iteracionDatosPreguntas"))
        c.iteracionDatosPreguntas.push_back(
            leerRegistro(e, j, "iteracionDatosPreguntas[" + std::to_string(c.iteracionDatosPreguntas.size()) + "]"));
    // Too few records do not stop the build; the surplus pages exist and start leaves them
    // unfilled.
    if (static_cast<int>(c.iteracionDatosPreguntas.size()) < e.ajustes.paginas)
        avisar(e, "iteracionDatosPreguntas has " + std::to_string(c.iteracionDatosPreguntas.size()) +
                      " records, needs " + std::to_string(e.ajustes.paginas));
    c.sonidoCorrecto = actividad::elogios();
    c.sonidoIncorrecto = engine::AudioClip::load("error", 0.4f);
    c.seleccionarbtn = engine::AudioClip::load("click", 0.1f);

    actividad::Pantalla p = actividad::pantallaActividad(app, Area::kHabilidades, e.ajustes.actividad,
                                                         actividad::contentText(content, "titulo", e.titulo));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 222, 1100, 60});
    actividad::PagedViewOptions opciones;
    // Pages turn only through moverScroll; with dragging, a child could pass a page without
    // answering.
    opciones.draggable = false;
    actividad::PagedView v = actividad::pagedView(p.canvas, "Paginas", {0, -60, 1240, 520}, e.ajustes.paginas,
                                                  opciones);
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    for (Object* pg : v.pages) c.objetosIteracion.push_back(pagina(*pg, e, h));
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace

void buildBuenosDias(engine::App& app) {
    construir(app, {"HabilidadesSociales_BuenosDias", "BuenosDiasScrollControl", "Buenos días", Control::buenosDias(),
                    false});
}

// The expression flag has to go with pautasSociales, since it makes the reader ask for the
// expression texts and the page make room for them.
void buildPautasSociales(engine::App& app) {
    construir(app, {"HabilidadesSociales_PautasSociales", "PautasSocialesScrollControl", "Pautas sociales",
                    Control::pautasSociales(), true});
}

}  // namespace ondrel
