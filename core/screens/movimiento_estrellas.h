#pragma once
// A star of the night sky floating up and down between two local heights,
// moved at every fixed step.
#include "engine/core/component.h"

namespace ondrel {

class movimientoEstrellas : public engine::Component {
public:
    float miny = -10, maxy = 10;  // local heights of the turning points
    float velocidadFlotar = 8;    // units per second
    bool arriba = false;

    void start() override { arriba = true; }
    void fixedUpdate() override;
};

}  // namespace ondrel
