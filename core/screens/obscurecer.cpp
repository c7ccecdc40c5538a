/*
 * Runs the start button: the date stored by awake decides between the error dialog and the way
 * out. An accepted press goes through PresionarOk, which fades, plays the sound and starts the
 * delayed load in subir, and then sets the scenery flying.
 */
#include "core/screens/obscurecer.h"

#include "core/screens/movimiento_escenario.h"
#include "core/widgets/fader_script.h"
#include "core/widgets/modal_error_fecha_script.h"
#include "core/widgets/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/device/clock.h"

namespace ondrel {

bool obscurecer::fechaValida(const engine::DateTime& fecha) {
    // July 2019 fails on its month, while January 2020 passes on the year alone.
    return fecha.year > 2019 || (fecha.year == 2019 && fecha.month >= 8);
}

void obscurecer::awake() { FechaActual = engine::Clock::current().now(); }

void obscurecer::start() { audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>()); }

void obscurecer::AlternateBotonClick() {
    if (!fechaValida(FechaActual)) {
        if (Modal)
            if (auto* modal = Modal->getComponent<ModalErrorFechaScript>()) modal->AbrirModal();
        return;
    }
    PresionarOk();
    if (Movimiento)
        if (auto* m = Movimiento->getComponent<movimientoEscenario>()) m->botonClick();
}

void obscurecer::PresionarOk() {
    // The fader has to take the touches from now on: another press during the wait would start a
    // second subir and a second load.
    if (fader)
        if (auto* f = fader->getComponent<FaderScript>()) f->ActivarRaycast();
    kit::playState(fader.get(), "Fade_out_rapido");
    if (audioS && IniciarActividad) audioS->playOneShot(IniciarActividad, kit::volumenRetroalimentacion());
    startSequence(subir());
}

void obscurecer::botonClick() {
    kit::playState(img.get(), "Fade_out");
    startSequence(subir());
}

engine::Sequence obscurecer::subir() {
    // The wait leaves time for the fade and the rising scenery to be seen.
    co_await engine::wait(1.6);
    app().loadScene("MenuDeOpciones");
}

}  // namespace ondrel
