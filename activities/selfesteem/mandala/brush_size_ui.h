#pragma once
// The link from a slider to the canvas's brush size: at start the slider
// takes the canvas's size; each change sets the canvas's size to the
// slider's value truncated.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Slider;
}

namespace ondrel {

class Trazalia;

class BrushSizeUI : public engine::Component {
public:
    void start() override;

private:
    engine::Handle<Trazalia> canvas_;
};

}  // namespace ondrel
