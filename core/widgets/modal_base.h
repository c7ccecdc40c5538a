#pragma once
// What the dialogs share: their buttons and clips, the hit-testing
// switches their open and close animations call, and the yes and no
// presses. A dialog opens with "AbrirModal" and closes with "CerrarModal".
//
// A dialog that asks whether to leave (preguntaSalir) holds its screen
// while it is open (engine::App::holdScene): the screen's time stops, so
// nothing of it moves behind the question, neither what it had pending (a
// page turn, the hand-off to the results) nor its voices, animations and
// counters; "No" lets it go on from where it stood, "Sí" ends it.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ondrel {

class ModalBase : public engine::Component {
public:
    engine::Handle<engine::Object> botonNo, botonSi, fader;
    std::shared_ptr<engine::AudioClip> cerrarModal, salirActividad;
    engine::Handle<engine::AudioSource> audioS;  // taken at start

    void start() override;
    void onDisable() override;
    // Opens the dialog ("AbrirModal"); one that asks whether to leave holds
    // its screen from this moment, so nothing more of the screen moves in
    // the frame of the press. Nothing while the dialog is switched off.
    void Abrir();
    void HabilitarRaycastFondo();
    void DeshabilitarRaycastFondo();
    virtual void HabilitarRaycastBotonesSiNo();
    virtual void DeshabilitarRaycastBotonesSiNo();
    // Yes: the leave is accepted. The dialog's buttons stop, the screen
    // fades out and Salir asks the app to leave (menu::salirAceptado,
    // App::leaveAndQuit): nothing of the screen runs any more.
    void SiDown();
    void NoDown();
    virtual void Salir() = 0;
    // True for a dialog that asks whether to leave.
    virtual bool preguntaSalir() const { return false; }
    // While it asks: from the moment it opens until it has closed or its
    // "Sí" was pressed.
    bool preguntando() const { return preguntando_; }

    void namedHandlers(Handlers& h) override;

protected:
    void setButtons(bool on);

private:
    void preguntar(bool on);
    bool preguntando_ = false;
};

}  // namespace ondrel
