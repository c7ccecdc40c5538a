#pragma once
// The app's one arrow look, for every back and forward arrow: an orange
// disc with a white triangle, grey while disabled. Screens add the widget
// that shows its states (the BotonFlecha* scripts) and bind its actions.
#include <functional>
#include <string>

#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"

namespace ondrel::kit {

// The disc, its label "Texto" ("▶" forward, "◀" back) and a Button whose
// click runs `onClick` (when set), one page per press (unaPaginaPorToque).
engine::Object& arrow(engine::Object& parent, std::string name, bool adelante, Box b,
                      std::function<void()> onClick = nullptr);

// The arrow's colour, enabled or disabled, with its hit-testing, as a state.
engine::AnimClip arrowState(bool enabled);

}  // namespace ondrel::kit
