#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// Raises a boolean flag on the selected page's animator and lowers it on
// the page selected before; bind TriggerAnimation to onSelectionChange.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace ondrel::Velmar {

class AnimationManager : public engine::Component {
public:
    std::string selectedBool;
    engine::Handle<engine::Animator> lastSelection;

    void TriggerAnimation(engine::Object* selected);
    void TriggerAnimation(int) {}
};

}  // namespace ondrel::Velmar
