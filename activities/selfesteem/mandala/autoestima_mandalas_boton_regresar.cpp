/*
 * Runs the way out of the colouring screen in two stages. A press opens the leave dialog, and
 * Terminar then starts the fade and schedules Salir, which hands over the fixed score.
 */
#include "activities/selfesteem/mandala/autoestima_mandalas_boton_regresar.h"

#include "activities/selfesteem/mandala/apariencia_boton.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/object.h"

namespace ondrel {

void AutoestimaMandalasBotonRegresar::start() { audioS_ = object().getComponent<engine::AudioSource>(); }

void AutoestimaMandalasBotonRegresar::Down(engine::Object& boton) {
    if (audioS_ && click) audioS_->playOneShot(click, 1);
    mandala::AspectoActivo(boton);
    if (modalSalir) modalSalir->setActive(true);
    actividad::playState(modalSalir.get(), "AbrirModal");
    // The component's own object ends the press in the let-go look, whichever object came in as
    // boton.
    Up(object());
}

void AutoestimaMandalasBotonRegresar::Up(engine::Object& boton) { mandala::AspectoSuelto(boton); }
void AutoestimaMandalasBotonRegresar::Enter(engine::Object& boton) { mandala::AlfaEncima(boton, true); }
void AutoestimaMandalasBotonRegresar::Exit(engine::Object& boton) { mandala::AlfaEncima(boton, false); }

void AutoestimaMandalasBotonRegresar::Terminar() {
    // The latch is never reset, so a repeated yes neither restarts the fade nor schedules a second
    // result.
    if (terminando_) return;
    terminando_ = true;
    actividad::playState(fader.get(), "Fade_out");
    // Salir waits one second after the fade is started, and the screen stays loaded until then.
    invoke("Salir", 1, [this] { Salir(); });
}

void AutoestimaMandalasBotonRegresar::Salir() {
    actividad::entregarResultados(app(), Area::kTodas[kApartado], kActividad, kPuntos);
}

}  // namespace ondrel
