// The scene "Reconocimiento_YoSiento": 15 pages of a situation and four
// options, the back and continue arrows, the save dialog and the fader.
#include <memory>
#include <string>
#include <vector>

#include "activities/recognition/recognition_scenes.h"
#include "activities/recognition/yo_siento/yo_siento_scroll.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
constexpr const char* kEscena = "Reconocimiento_YoSiento";

// Each option picks itself and unpicks the other three of its page.
void opcionesDePagina(Object& pagina, const ContentFile& datos, Handle<YoSientoScroll> c) {
    actividad::label(pagina, "Situacion", datos.text("situacion", ""), {0, 150, 980, 120},
                     {actividad::kFontBoton, actividad::color::texto, engine::Text::Align::MiddleCenter, true});
    const std::vector<std::string> opciones = actividad::textos(datos, "opciones", 4);
    // The callbacks share this list because they are made while it is still filling. By the time
    // an option is tapped it holds all four, whereas a copy taken at capture would give the first
    // option an empty list.
    auto botones = std::make_shared<std::vector<Handle<Object>>>();
    for (size_t i = 0; i < 4; ++i) {
        // Indexed without a check, so `textos` has to give at least four entries when asked for
        // four.
        const std::string& texto = opciones[i];
        // A grid of two by two, filled row by row: i = 2 gives x = -240 and y = -120, the lower
        // left option.
        const float x = i % 2 == 0 ? -240.f : 240.f;
        const float y = i < 2 ? 10.f : -120.f;
        Object& b = actividad::opcion(pagina, "Opcion" + std::to_string(i + 1), texto, {x, y, 440, 104},
                                      engine::bound(c, [botones, i](YoSientoScroll& control, Object& boton) {
                                          // The handles are looked up at tap time and an empty one
                                          // is skipped. The index k can be compared with the
                                          // captured i because the buttons are added in loop
                                          // order.
                                          for (size_t k = 0; k < botones->size(); ++k)
                                              if (Object* o = (*botones)[k].get(); o && k != i)
                                                  control.BotonNoSeleccionado(*o);
                                          control.BotonSeleccionado(boton);
                                      }));
        botones->push_back(Handle<Object>(&b));
    }
}

}  // namespace

void buildYoSiento(engine::App& app) {
    // The settings below go straight into the component through `c`, while the callbacks capture
    // the handle `h`, which they can test before use when a tap comes later.
    auto [content, root, c, h] = actividad::raiz<YoSientoScroll>(app, kEscena, "YoSientoScroll");
    c.seleccionarbtn = engine::AudioClip::load("click", 0.1f);
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    c.terminarSonido = engine::AudioClip::load("clickFinal", 0.5f);

    actividad::Pantalla p = actividad::pantallaActividad(app, Area::kReconocimiento, YoSientoScroll::kActividad,
                                                         actividad::contentText(content, "titulo", "Yo siento"));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    c.modalSalir = Handle<Object>(&p.modalSalir);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 222, 1100, 60});

    const std::vector<ContentFile> paginas = actividad::objetos(content, "paginas", YoSientoScroll::kPaginas);
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, YoSientoScroll::kPaginas, {0, -70, 1000, 500});
    // Page and content are paired by index, so both lists need kPaginas entries in the same order.
    for (size_t i = 0; i < YoSientoScroll::kPaginas; ++i) opcionesDePagina(*v.pages[i], paginas[i], h);
    Handle<actividad::PagedScrollRect> scroll(&v.scroll);
    // The captures copy both handles, as the callback outlives this function. Each handle is
    // tested separately, so losing one does not stop the other's call.
    Object& atras = actividad::flecha(p.canvas, "BotonAtras", false, {-570, -70, 96, 96}, [h = h, scroll] {
        if (scroll) scroll->ScrollBack();
        if (h) h->SonidoIteracion(false);
    });
    Object& continuar = actividad::flecha(p.canvas, "BotonContinuar", true, {570, -70, 96, 96}, [h = h, scroll] {
        if (scroll) scroll->ScrollForward();
        if (!h) return;
        h->SonidoIteracion(true);
        // Going forward also closes this arrow, a step the back arrow does not have, so the way on
        // has to be opened again for the page that follows.
        h->deshabilitarBotonContinuar();
    });
    c.botonAtras = Handle<BotonFlecha3Script>(atras.getComponent<BotonFlecha3Script>());
    c.botonContinuar = Handle<BotonFlecha3Script>(continuar.getComponent<BotonFlecha3Script>());

    // Confirming runs Terminar. Going back hides this dialog first and then makes modalSalir
    // active again.
    Object& guardar = saveDialog(app, actividad::contentText(content, "guardarPregunta", "¿Terminamos la actividad?"),
                                 engine::bound(h, &YoSientoScroll::Terminar),
                                 engine::bound(h, [](YoSientoScroll& control) {
                                     control.DesactivarModalRegresar();
                                     control.ActivarModalSalir();
                                 }));
    // The dialog exists only once saveDialog returns, so its callbacks get the control and not the
    // dialog itself. This handle must be set before either button is tapped.
    c.modalGuardar = Handle<Object>(&guardar);
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
