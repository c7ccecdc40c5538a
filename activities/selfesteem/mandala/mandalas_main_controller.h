#pragma once
// The colouring screen's set-up (multi-touch off, 120 frames a second) and
// the brush-size read-out: the indicator scaled to v / 64 and v shown.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Slider;
}  // namespace engine

namespace ondrel {

class MandalasMainController : public engine::Component {
public:
    engine::Handle<engine::Object> sizeText, sizeCircle;

    void start() override;
    void UpdateBrushSize(const engine::Slider& slider);
};

}  // namespace ondrel
