#pragma once
// A mode button: a press sets the canvas's draw mode to `mode`, tints it
// as chosen and its two siblings as not, and shows its size control only
// for the modes that paint with the brush size.
#include "activities/selfesteem/canvas/canvas_setup.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace engine {
class Object;
}

namespace ondrel {

class ToggleMode : public engine::Component, public engine::IPointerDownHandler {
public:
    canvas::DrawMode mode = canvas::DrawMode::Default;
    engine::Handle<engine::Object> otherButton1, otherButton2, sizeGUI1;
    engine::Color elegido = engine::Color::bytes(190, 240, 255), otro = engine::Color::white();
    void onPointerDown(engine::PointerEvent&) override;
};

}  // namespace ondrel
