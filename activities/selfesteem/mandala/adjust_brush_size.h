#pragma once
// Copies the brush limits of its painter's canvas when the screen starts.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/events.h"

namespace engine {
class Object;
}

namespace ondrel {

class AdjustBrushSize : public engine::Component, public engine::IDragHandler {
public:
    engine::Handle<engine::Object> painter;
    int minSize = 1, maxSize = 64;
    void start() override;
    void onDrag(engine::PointerEvent&) override {}
};

}  // namespace ondrel
