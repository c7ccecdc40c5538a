#pragma once
// Draws a run-time mesh through the main camera with each texture of its
// material in turn (the first at the bottom).
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/world/world_drawn.h"

namespace engine {

class Material;
struct Mesh;

class MeshRenderer : public WorldDrawn {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int sortingOrder = 0;
    void draw(DrawList& out) const;
};

}  // namespace engine
