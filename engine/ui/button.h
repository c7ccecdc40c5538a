#pragma once
// A button: raises onClick on a click while interactable.
#include "engine/ui/events.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    ENGINE_CLONEABLE(Button)
    Event<> onClick;

    // Raises onClick as a click would (only while interactable).
    void press();
    void onPointerClick(PointerEvent&) override { press(); }
};

}  // namespace engine
