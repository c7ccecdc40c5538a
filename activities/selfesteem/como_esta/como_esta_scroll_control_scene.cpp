// The scene "Autoestima_YComoEstaTuAutoestima": ten pages of a yes/no
// question on a strip without swipes, the recommendation page with its
// continue button, and the fader.
#include <string>

#include "activities/selfesteem/como_esta/como_esta_scroll_control.h"
#include "activities/selfesteem/selfesteem_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ComoEstaScrollControl;
constexpr const char* kEscena = "Autoestima_YComoEstaTuAutoestima";
// Ten question pages plus the recommendation page make 11, so the last page has index 10, the
// value of kPreguntas that update() compares fase with.
constexpr int kPaginas = Control::kPreguntas + 1;

// Call once per page and in page order: the label is appended, and start() writes question i into
// label i.
void pregunta(Object& p, Control& c) {
    c.objetosIteracion.emplace_back(&actividad::label(
        p, "Pregunta", "", {0, 110, 1000, 180},
        {actividad::kFontTitulo - 8, actividad::color::texto, engine::Text::Align::MiddleCenter, true}));
    // One handler serves both buttons. It passes on the tapped object, and the control tells the
    // answer by that object's name.
    auto responder = engine::bound(c, [](Control& control, Object& boton) {
        control.Seleccionar(boton);
        control.SonidoIteracion();
    });
    // The object name "BotonSi" is what cuenta() compares with. Under another name a yes would be
    // scored as a no, while the visible caption can change freely.
    actividad::opcion(p, "BotonSi", "Sí", {-200, -90, 300, 110}, responder);
    actividad::opcion(p, "BotonNo", "No", {200, -90, 300, 110}, responder);
}

// The three recommendations share the page; only the count's band is filled.
void recomendaciones(Object& p, Control& c) {
    // The order of creation is the band order: recomendar() uses the band, 0 to 2, as index into
    // recomendacionIteracion, while the object names count from 1.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Image& img = actividad::image(p, "ImagenRecomendacion" + n, {-400, 20, 300, 300},
                                              engine::Color::white());
        // The picture lets hits through, so it does not take taps.
        img.raycastTarget = false;
        // Hidden until recomendar() gives it a sprite. The three pictures share one rectangle, so
        // only the chosen one may be active.
        img.object().setActive(false);
        // The three labels overlap as well. They start without text, and only the chosen band's
        // label gets some.
        engine::Text& t = actividad::label(
            p, "Recomendacion" + n, "", {170, 40, 760, 320},
            {actividad::kFontBoton, actividad::color::texto, engine::Text::Align::MiddleCenter, true});
        c.recomendacionIteracion.push_back({Handle<engine::Text>(&t), Handle<engine::Image>(&img)});
    }
    // The sound is asked for before Terminar(), which starts the fade and the one-second wait for
    // the results.
    Boton& continuar = actividad::textButton(p, "BotonContinuar", "Continuar", {0, -168, 320, 90},
                                             engine::bound(c, [](Control& control) {
                                                 control.SonidoTerminar();
                                                 control.Terminar();
                                             }));
    // Starts hidden; recomendar() shows it when the voice is no longer playing.
    continuar.object().setActive(false);
    c.btnContinuar = Handle<Object>(&continuar.object());
}

}  // namespace

// Fills the control's data and handles in one go. start() reads the questions and their labels, so
// both lists have to be complete before it runs.
void buildAutoestimaYComoEsta(engine::App& app) {
    auto [content, root, c, hc] = actividad::raiz<Control>(app, kEscena, "ComoEstaScrollControl");
    for (const auto& e : actividad::objetos(content, "iteracionDatosPreguntas", Control::kPreguntas))
        c.iteracionDatosPreguntas.push_back(e.text("expresion", ""));
    // One entry per band, best count first, matched by position with the picture and label pairs
    // made in recomendaciones().
    for (const auto& r : actividad::objetos(content, "iteracionDatosRecomendaciones", 3))
        c.iteracionDatosRecomendaciones.push_back(
            {r.text("imagen", ""), r.text("recomendacion", ""), engine::AudioClip::loadResource(r.text("audio", ""))});
    c.seleccionarbtn = engine::AudioClip::load("click", 0.1f);
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    c.TerminarActividad = engine::AudioClip::load("salir", 0.5f);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kAutoestima, Control::kActividad,
        actividad::contentText(content, "titulo", "¿Y cómo está tu autoestima?"));
    // Kept as an object rather than a text, because recomendar() hides it; update() looks up its
    // Text component when it writes the counter.
    c.textoFase = Handle<Object>(&p.textoFase.object());
    // This heading and the instruction below hang on the canvas, not on a page, so they stay in
    // place while the strip moves. That is why recomendar() has to hide them on the last page.
    c.cabecera = Handle<Object>(
        &actividad::label(p.canvas, "Cabecera", actividad::contentText(content, "cabecera", ""), {0, 230, 1160, 50})
             .object());
    c.instruccion = Handle<Object>(
        &actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""),
                          {0, 185, 1160, 44}, {actividad::kFontPequena, actividad::color::texto})
             .object());
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, kPaginas, {0, -90, 1240, 480});
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    // Only the first ten pages get a question. The eleventh, v.pages.back(), is left for the
    // recommendations.
    for (int i = 0; i < Control::kPreguntas; ++i) pregunta(*v.pages[static_cast<size_t>(i)], c);
    recomendaciones(*v.pages.back(), c);
    // Seleccionar() makes this object take hits while the page changes, and Terminar() plays the
    // fade-out on it.
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
