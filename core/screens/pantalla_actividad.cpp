/*
 * Builds the shared frame of an activity screen and carries the activity to its end. pantalla
 * creates the music object and the canvas parts and hands back references for the caller to fill
 * in. At the end, terminar plays the fade and delays the caller's action, and entregarResultados
 * leaves the outcome in static fields before it loads the results scene.
 */
#include "core/screens/pantalla_actividad.h"

#include "core/data/activity_catalogue.h"
#include "core/screens/reproductor_aleatorio.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel::actividad {

using engine::Object;
namespace color = kit::color;

namespace {
// The heading and the counter are centred at 360 - 96 / 2 = 312 and are 86 high, ten less than the
// band.
constexpr float kBanda = 96;

// An area that the catalogue lacks gives an empty scene name, so the null pointer is not followed.
std::string submenuDe(int apartado) {
    const AreaInfo* area = findArea(apartado);
    return area ? std::string(area->submenuScene) : std::string();
}
}  // namespace

Pantalla pantalla(engine::App& app, int apartado, int actividad, const std::string& titulo,
                  const std::string& nombreContador) {
    addActivityMusic(app);
    Object& canvas = kit::screenCanvas(app);
    // The background covers the screen but must not catch touches.
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::topBand(canvas, kit::areaColor(apartado), kBanda);
    kit::heading(canvas, "Titulo", titulo, {0, 360 - kBanda / 2, 700, kBanda - 10}, kit::kFontTitulo - 8);
    engine::Text& cuenta = kit::label(canvas, nombreContador, "", {560, 360 - kBanda / 2, 160, kBanda - 10},
                                      {kit::kFontBoton, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    Object& modal = leaveActivityDialog(canvas, actividad, submenuDe(apartado));
    // The lookup result is dereferenced directly, so the calls above must already have put
    // "BotonSalir" under the canvas.
    return {canvas, cuenta, modal, *canvas.findDescendant("BotonSalir")};
}

void inicio(engine::App& app, bool multiTouchOff) {
    // Passing false leaves the setting as it was; it does not switch multi-touch on.
    if (multiTouchOff) engine::Input::instance().multiTouchEnabled = false;
    app.setTargetFrameRate(60);
}

// The index counts from 0: page 0 of 5 reads "1/5".
std::string contador(int fase, int total) { return std::to_string(fase + 1) + "/" + std::to_string(total); }

void entregarResultados(engine::App& app, int apartado, int actividad, int puntos) {
    const ActivityInfo* info = findActivity(apartado, actividad);
    // An activity that is not in the catalogue, or is not marked setsLast, leaves the previously
    // chosen card in place.
    if (info && info->setsLast) SubmenuController::ultimaActividad = actividad;
    // Static fields outlive the change of scene. They are written before the load so that the
    // results screen finds them filled.
    ResultadosController::puntos = puntos;
    ResultadosController::actividad = actividad;
    ResultadosController::apartado = apartado;
    app.loadScene(kResultados);
}

void terminar(engine::Component& owner, Object* fader, double segundos, std::function<void()> salir) {
    kit::playState(fader, "Fade_out");
    // Nothing links this delay to the length of the fade, so the caller has to choose one that
    // covers it.
    owner.invoke("Salir", segundos, std::move(salir));
}

bool terminarUnaVez(engine::Component& owner, bool& terminando, Object* fader, std::function<void()> salir,
                    double segundos) {
    if (terminando) return false;
    // The flag belongs to the caller and is set before the fade begins, so a second call cannot
    // schedule the exit again. It is not cleared here.
    terminando = true;
    terminar(owner, fader, segundos, std::move(salir));
    return true;
}

std::array<std::shared_ptr<engine::AudioClip>, 6> elogios() {
    std::array<std::shared_ptr<engine::AudioClip>, 6> clips;
    for (size_t i = 0; i < clips.size(); ++i) clips[i] = engine::AudioClip::load("correcto" + std::to_string(i + 1), 0.6f);
    return clips;
}

}  // namespace ondrel::actividad
