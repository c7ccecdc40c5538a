/*
 * Builds the frame shared by the communication screens and the steps around an activity:
 * frame-rate and input setup at the start, voice playback, and the hand-off to the results.
 * pantallaActividad hands back the canvas, the phase label and the leave dialog for the caller to
 * go on with. The arrows made by flecha take their colour and hit-testing from animator states,
 * not from the button's own tints.
 */
#include "activities/communication/pantalla_comunicacion.h"

#include "core/screens/reproductor_aleatorio.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "core/widgets/boton_flecha3_script.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"

namespace ondrel::comunicacion {

namespace {
constexpr float kBanda = 96;

// Colour and hit-testing at once.
engine::AnimClip estadoFlecha(engine::Color c, bool hitTesting) {
    // Going from c to the same c sets the colour instead of fading it, and the single key at 0
    // sets hit-testing from the start of the state.
    engine::AnimClip clip = engine::clips::colorChange(c, c, 0.1f);
    clip.track("", engine::AnimProperty::RaycastTarget, {{0, hitTesting ? 1.f : 0.f}});
    return clip;
}
}  // namespace

Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo) {
    addActivityMusic(app);
    engine::Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", kit::color::fondo).raycastTarget = false;
    kit::topBand(canvas, kit::color::comunicacion, kBanda);
    // With kBanda 96 the heading sits at y 360 - 48 = 312 and is 86 high, 10 less than the band.
    kit::heading(canvas, "Titulo", titulo, {0, 360 - kBanda / 2, 900, kBanda - 10}, kit::kFontTitulo - 8);
    engine::Text& fase =
        kit::label(canvas, "TextoFase", "", {560, 360 - kBanda / 2, 160, kBanda - 10},
                   {kit::kFontBoton, kit::color::textoClaro, engine::Text::Align::MiddleCenter, true});
    engine::Object& modal = leaveActivityDialog(canvas, actividad, kSubmenu);
    return {canvas, fase, modal};
}

engine::Object& flecha(engine::Object& parent, const std::string& name, bool adelante, kit::Box b,
                       std::function<void()> alTocar) {
    engine::Image& img = kit::image(parent, name, b, kit::color::comunicacion);
    img.cornerRadius = b.h / 2;
    engine::Object& o = img.object();
    kit::label(o, "Texto", adelante ? "▶" : "◀", {0, 0, b.w, b.h},
               {kit::kFontTitulo, kit::color::textoClaro, engine::Text::Align::MiddleCenter, true});
    auto& button = o.addComponent<engine::Button>();
    // White tints with a multiplier of 1 leave the picture's colour as the states set it.
    button.colors = {engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white(), 1};
    button.onClick.add(std::move(alTocar));
    auto& s = o.addComponent<BotonFlecha3Script>();
    s.colorIdle = kit::color::comunicacion;
    s.colorDisable = kit::color::botonDeshabilitado;
    s.colorPress = kit::color::botonSeleccionado;
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("Enable", estadoFlecha(kit::color::comunicacion, true));
    anim.addState("Disable", estadoFlecha(kit::color::botonDeshabilitado, false));
    anim.addState("Down", engine::clips::scalePop(1, 0.95f, 0.92f, 0.1f));
    // Up starts at 0.92, where Down ends, so a release continues without a jump, overshoots to
    // 1.04 and settles at 1.
    anim.addState("Up", engine::clips::scalePop(0.92f, 1.04f, 1, 0.15f));
    return o;
}

void reproducirVoz(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->playOneShot(clip, kit::volumenVoces());
}

void inicioActividad(engine::App& app) {
    engine::Input::instance().multiTouchEnabled = false;
    app.setTargetFrameRate(60);
}

void entregarResultados(engine::App& app, int actividad, int puntos) {
    // The results travel in static fields, so they are set before the next scene is loaded.
    SubmenuController::ultimaActividad = actividad;
    ResultadosController::puntos = puntos;
    ResultadosController::actividad = actividad;
    ResultadosController::apartado = kApartado;
    app.loadScene("Resultados");
}

}  // namespace ondrel::comunicacion
