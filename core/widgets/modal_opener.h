#pragma once
// What the main menu's quit and information icons share: pressed, they log
// a line, open their dialog, play "Seleccionar" and a sound, on the
// dialog's own source (a question holds the screen's).
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ondrel {

class ModalOpener : public engine::Component {
public:
    engine::Handle<engine::Object> modal;
    engine::Handle<engine::AudioSource> audioS;  // taken at start
    engine::Handle<engine::Animator> anim;       // taken at start

    void start() override;

protected:
    void open(const std::string& logLine, const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace ondrel
