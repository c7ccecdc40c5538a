#pragma once
// The settings icon of the main menu: its appear and disappear states.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ondrel {

class IconoSettingsScript : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> sonidoSalir;
    engine::Handle<engine::Object> fader;
    engine::Handle<engine::AudioSource> audioS;  // taken from its object at start
    engine::Handle<engine::Animator> anim;       // taken from its object at start

    void start() override;
    void AparecerIconoSettings();
    void DesvanecerIconoSettings();
    void SeleccionarIconoSettings() {}
    void namedHandlers(Handlers& h) override;
};

}  // namespace ondrel
