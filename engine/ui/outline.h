#pragma once
// An outline effect for the image on the same object: a frame `width`
// local units wide in `color` just outside the image's rect, drawn under
// it and faded with it. The component's enabled flag switches it on and off.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Outline : public Component {
public:
    ENGINE_CLONEABLE(Outline)
    Color color = Color::black();
    float width = 6;

    // The four strips of the frame around r (below, above, left, right).
    static std::array<Rect, 4> frame(Rect r, float width);
};

}  // namespace engine
