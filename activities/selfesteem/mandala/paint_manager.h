#pragma once
// Makes the scene's canvas reachable: when created it publishes `painter`
// as the process-wide current canvas, which the palette and the helper
// components take.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace ondrel {

class Trazalia;

class PaintManager : public engine::Component {
public:
    engine::Handle<Trazalia> painter;

    // The canvas last published; null when there is none (or it is gone).
    static Trazalia* current();
    static void publish(Trazalia* canvas);

    void awake() override;
};

}  // namespace ondrel
