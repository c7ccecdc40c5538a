#pragma once
// A line through world points, drawn over the UI in the one space the
// camera gives both (Camera::toScreen), so a line from a UI object's world
// position to the pointer's world point ends under the pointer.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/world/world_drawn.h"

namespace engine {

class LineRenderer : public WorldDrawn {
public:
    std::vector<Vec3> points;            // world points; fewer than two draw nothing
    float startWidth = 1, endWidth = 1;  // world units, along the length
    Color color = Color::white();
    // Extra vertices rounding each corner (0: a straight bevel) and each end
    // (0: cut square at the point).
    int cornerVertices = 0;
    int capVertices = 0;
    int sortingOrder = 0;  // among lines

    void setPositions(std::vector<Vec3> p) { points = std::move(p); }
    void draw(DrawList& out) const;
};

}  // namespace engine
