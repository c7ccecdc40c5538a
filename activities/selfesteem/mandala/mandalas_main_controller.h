#pragma once
// The colouring screen's set-up (multi-touch off, 120 frames a second), the
// brush-size read-out (the indicator scaled to v / 64 and v shown), and its
// layout kept to the screen's shape: when the screen takes another shape (a
// window resized, a tablet turned) the controls are placed again for it and
// the canvas's quad is built again over the drawing area, its pixels kept.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Slider;
}  // namespace engine

namespace ondrel {

class Trazalia;

class MandalasMainController : public engine::Component {
public:
    engine::Handle<engine::Object> sizeText, sizeCircle;
    std::function<void()> colocar;  // places the controls for the screen's current shape
    engine::Handle<Trazalia> lienzo;

    void start() override;
    // Nothing to do while the screen keeps the shape the controls are placed for.
    bool resting() const override;
    // Placed again before the canvas reads a touch against its quad.
    int executionOrder() const override { return -1; }
    void UpdateBrushSize(const engine::Slider& slider);

private:
    void update() override;
    int ancho_ = 0, alto_ = 0;  // the shape the controls are placed for
};

}  // namespace ondrel
