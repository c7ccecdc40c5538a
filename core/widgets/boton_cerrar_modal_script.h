#pragma once
// The button inside the dialogs: its own colours and click sound, gated by
// its interactable switch; Disable and Enable also switch its hit-testing.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
}  // namespace engine

namespace ondrel {

class botonCerrarModalScript : public engine::Component {
public:
    engine::Color seleccionado = engine::Color::bytes(191, 54, 12);
    engine::Color deshabilitado = engine::Color::bytes(189, 174, 164);
    engine::Color normal = engine::Color::bytes(230, 81, 0);
    std::shared_ptr<engine::AudioClip> sonidoBoton;  // may be empty
    engine::Handle<engine::AudioSource> audioS;

    void awake() override;
    void Down();
    void Up();
    void Disable();
    void Enable();
    bool interactable() const { return interactable_; }

private:
    void setColor(const engine::Color& c) const;
    bool interactable_ = true;
};

}  // namespace ondrel
