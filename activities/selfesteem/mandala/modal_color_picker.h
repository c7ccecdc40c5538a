#pragma once
// The multicolour crayon and its colour dialog: the crayon opens it, and
// closes it taking the swatch's colour; the close control closes it
// keeping the colour there was. The painting area's blocker shows while
// it blocks (the scene makes it a dim veil, so the painting stays in sight),
// and nothing else behind the dialog takes a tap but the crayon.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace ondrel {

class ModalColorPicker : public engine::Component {
public:
    static constexpr float kInsetCrayon = 47;
    engine::Handle<engine::Object> raycastEscenarioBlocker, raycastModalBloquer;
    engine::Handle<engine::Object> crayon, color, colorManager;
    std::shared_ptr<engine::AudioClip> sonidoCerrarModal;
    bool modalAbierto = false;

    void start() override;

    void SeleccionarCrayonMulticolor();
    void ActualizarColor();
    void CerrarModal();
    void BloquearEscenarioRaycast() { bloquearEscenario(true); }
    void DesbloquearEscenarioRaycast() { bloquearEscenario(false); }
    void BloquearModalRaycast() { bloquear(raycastModalBloquer.get(), true); }
    void DesbloquearModalRaycast() { bloquear(raycastModalBloquer.get(), false); }
    void namedHandlers(Handlers& h) override;

private:
    static void bloquear(engine::Object* o, bool on);
    void bloquearEscenario(bool on);
    void soloElCrayon(bool on);
    // The groups switched off while the dialog is open, with what they held.
    std::vector<std::pair<engine::Handle<engine::Object>, bool>> apagados_;
    engine::AudioSource* audioS_ = nullptr;
    engine::Animator* anim_ = nullptr;
};

}  // namespace ondrel
