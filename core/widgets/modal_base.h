#pragma once
// What the three dialogs share: their buttons and clips, the hit-testing
// switches their open and close animations call, and the yes and no
// presses. A dialog opens with "AbrirModal" and closes with "CerrarModal".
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
    void HabilitarRaycastFondo();
    void DeshabilitarRaycastFondo();
    virtual void HabilitarRaycastBotonesSiNo();
    virtual void DeshabilitarRaycastBotonesSiNo();
    // Yes: blocks the dialog, fades out and calls Salir a second later.
    void SiDown();
    void NoDown();
    virtual void Salir() = 0;

    void namedHandlers(Handlers& h) override;

protected:
    void setButtons(bool on);
};

}  // namespace ondrel
