/*
 * Moves one boolean flag from the last animator to the new one; a null selection or one without an
 * animator just lowers the old flag.
 */
#include "core/widgets/animation_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"

namespace ondrel::Velmar {

void AnimationManager::TriggerAnimation(engine::Object* selected) {
    engine::Animator* now = selected ? selected->getComponent<engine::Animator>() : nullptr;
    if (lastSelection && lastSelection.get() != now) lastSelection->setBool(selectedBool, false);
    if (now) now->setBool(selectedBool, true);
    lastSelection = engine::Handle<engine::Animator>(now);
}

}  // namespace ondrel::Velmar
