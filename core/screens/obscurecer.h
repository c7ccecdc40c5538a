#pragma once
// The start screen. It takes the device's date when it is created; the
// start button rejects a date before August 2019 with the date-error
// dialog, and otherwise fades the screen and opens the main menu 1.6
// seconds after the press.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/time/datetime.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ondrel {

class obscurecer : public engine::Component {
public:
    engine::Handle<engine::Object> img;          // faded by botonClick
    engine::Handle<engine::Object> fader;        // the screen fader
    engine::Handle<engine::Object> Modal;        // carries ModalErrorFechaScript
    engine::Handle<engine::Object> Movimiento;   // carries movimientoEscenario
    engine::DateTime FechaActual;                // the device's date at creation
    engine::Handle<engine::AudioSource> audioS;  // taken when the screen starts
    std::shared_ptr<engine::AudioClip> IniciarActividad;

    // A date before 1 August 2019 is taken as a wrong device clock.
    static bool fechaValida(const engine::DateTime& fecha);

    void awake() override;
    void start() override;
    void AlternateBotonClick();
    void PresionarOk();
    void botonClick();
    engine::Sequence subir();
};

}  // namespace ondrel
