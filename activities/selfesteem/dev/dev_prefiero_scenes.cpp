// Developer scenes of the earlier "Lo que prefiero" screens, reached only
// with --scene: "Dev_PrefieroPares" (pairs, likes wording, no keys) and
// "Dev_PrefieroResultados" (the summary alone, pictures 1, 2 and 9 set).
#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_scenes.h"
#include "activities/selfesteem/dev/prefiero_resultados_controller.h"
#include "activities/selfesteem/dev/scroll_controll_prefiero.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

namespace {

constexpr int kActividad = 2;

// Shared by both scenes, so they get the same activity number and titles and differ only in what
// each builder hangs on the world.
autoestima::MundoCuestionario mundo(engine::App& app, const ContentFile& content) {
    return autoestima::mundoCuestionario(app, kActividad, actividad::contentText(content, "titulo", "Lo que prefiero"),
                                         actividad::contentText(content, "tituloResumen", "Lo que prefieres"));
}

}  // namespace

// Builds in dependency order: the world, then the controller, then the strip, pages, arrows and
// summary. The controller comes early because the callbacks handed to the widgets are bound to it,
// while its own handles are filled as each widget is created.
void buildDevPrefieroPares(engine::App& app) {
    const ContentFile content = actividad::loadContent("Autoestima_Prefiero");
    autoestima::MundoCuestionario m = mundo(app, content);
    // The controller's object hangs under the pages here; the results scene puts an object of the
    // same name under the summary. The tests find it by that name, "Cuestionario", in either
    // scene.
    Object& root = app.createObject("Cuestionario", &m.paginas);
    actividad::audioSource(root);
    auto& c = root.addComponent<ScrollControllPrefiero>();
    c.camara = Handle<Object>(&m.camara);
    c.sel = engine::AudioClip::load("positivo1", 0.3f);
    c.des = engine::AudioClip::load("tick", 0.1f);
    c.click = engine::AudioClip::load("click", 0.1f);
    // The pair pages, the text page and the arrows all take this one strip, so it must be made
    // before them.
    engine::SnapStrip& strip = autoestima::tiraPaginas(m.paginas, false);
    c.Opciones = autoestima::paginasDePares(strip, content, engine::bound(c, &ScrollControllPrefiero::Seleccionar));
    // Twelve pictures make six pairs, so the text page is requested with number 6, behind pairs 0
    // to 5.
    autoestima::PaginaTexto t = autoestima::paginaTexto(
        autoestima::paginaTira(strip, 6), content, engine::bound(c, &ScrollControllPrefiero::TextChanged),
        engine::bound(c, &ScrollControllPrefiero::SeleccionarContinuar));
    c.inputText = Handle<Object>(&t.campo);
    c.botonContinuar = Handle<Boton>(&t.continuar);
    // The arrows are bound to the strip and not to the controller, which only keeps handles to
    // them. Turning a page therefore does not pass through the controller's own callbacks.
    c.botonAtras = Handle<Object>(&autoestima::flechaCuestionario(
        m.paginas, "FlechaAtras", false, {-580, -30, 96, 96}, engine::bound(strip, &engine::SnapStrip::previousPanel)));
    c.botonAdelante = Handle<Object>(&autoestima::flechaCuestionario(
        m.paginas, "FlechaAdelante", true, {580, -30, 96, 96}, engine::bound(strip, &engine::SnapStrip::nextPanel)));
    // Eight lines: one for each of the seven pictures the summary can read, and one for the typed
    // text. The controller keeps them in writing order, so the order of push_back matters.
    for (auto& l : autoestima::lineasResumen(m.resumen, 8, true,
                                             engine::bound(c, &ScrollControllPrefiero::AdelantarEscribirResultado)))
        c.textoResultado.push_back(l);
    autoestima::controlesResumen(m.resumen, content, engine::bound(c, &ScrollControllPrefiero::OcultarResultados),
                                 engine::bound(c, &ScrollControllPrefiero::SelectTerminar));
    c.fader = Handle<Object>(&actividad::fader(app));
}

// Needs no picture page: the camera starts at the summary and the choices are set by hand. The
// text field and its continue button sit on the summary itself.
void buildDevPrefieroResultados(engine::App& app) {
    const ContentFile content = actividad::loadContent("Autoestima_Prefiero");
    autoestima::MundoCuestionario m = mundo(app, content);
    // Only y changes; x and z stay as the world set them.
    m.camara.transform.localPosition.y = -480;
    Object& marca = app.createObject("PosicionCamara1");
    marca.transform.localPosition = {0, 0, -20};
    Object& root = app.createObject("Cuestionario", &m.resumen);
    auto& c = root.addComponent<PrefieroResultadosController>();
    c.camara = Handle<Object>(&m.camara);
    c.posicionCamara1 = Handle<Object>(&marca);
    // These flags stand in for taps. The index is not range-checked, so a number added here must
    // stay within the size of imagenesSel.
    for (int i : {1, 2, 9}) c.imagenesSel[static_cast<size_t>(i)] = true;
    // No callback is passed for the lines, unlike in the pairs scene, where they are bound to
    // AdelantarEscribirResultado.
    for (auto& l : autoestima::lineasResumen(m.resumen, 7, true, nullptr)) c.textoResultado.push_back(l);
    c.inputText = Handle<Object>(&autoestima::campoTexto(m.resumen, {-180, -190, 560, 80},
                                                         engine::bound(c, &PrefieroResultadosController::TextChanged)));
    Boton& continuar = actividad::textButton(m.resumen, "BotonContinuar", "Continuar", {330, -190, 260, 80},
                                             engine::bound(c, &PrefieroResultadosController::MostrarResultados));
    // Starts disabled; the controller receives the handle on the next line and can change that
    // state later.
    continuar.Disable();
    c.botonContinuar = Handle<Boton>(&continuar);
    actividad::textButton(m.resumen, "BotonRegresar", "Regresar", {-200, -290, 300, 84},
                          engine::bound(c, &PrefieroResultadosController::AtrasResultados));
    actividad::textButton(m.resumen, "BotonTerminar", "Terminar", {200, -290, 300, 84},
                          engine::bound(c, &PrefieroResultadosController::ContinuarResultados));
    c.Fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
