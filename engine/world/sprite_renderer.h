#pragma once
// A sprite in the world, seen through the camera, with a run-time tint.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    ENGINE_CLONEABLE(SpriteRenderer)
    std::string sprite;      // assets path without extension; missing: placeholder
    std::string caption;     // placeholder caption
    Color color = Color::white();
    Vec2 size{1, 1};         // world units
    int sortingOrder = 0;
    void draw(DrawList& out) const;
};

}  // namespace engine
