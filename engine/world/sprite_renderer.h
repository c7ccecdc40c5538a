#pragma once
// A sprite in the world, seen through the camera, with a run-time tint.
// Under a UI object it is part of that UI: drawn in UI order at its place
// in the parent's rect, its size in the parent's rect units.
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/world/world_drawn.h"

namespace engine {

class SpriteRenderer : public WorldDrawn {
public:
    ENGINE_CLONEABLE(SpriteRenderer)
    std::string sprite;   // assets path without extension; missing: placeholder
    std::string caption;  // placeholder caption
    Color color = Color::white();
    Vec2 size{1, 1};       // world units (rect units under a UI object)
    int sortingOrder = 0;  // among world sprites; under UI the UI order counts
    // alpha: canvas groups' product, under UI.
    void draw(DrawList& out, float alpha = 1) const;
};

}  // namespace engine
