/*
 * Projects a mesh's vertices to the screen once, then emits its polygons again for each texture in
 * the material, so later slots cover earlier ones. All polygons take the material's colour.
 */
#include "engine/world/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/world/mesh.h"

namespace engine {

void MeshRenderer::draw(DrawList& out) const {
    const Camera* cam = Camera::main();
    // valid() must pass before the loops below, which index the vertices and texture coordinates
    // without checks.
    if (!cam || !mesh || !material || !mesh->valid()) return;
    std::vector<Vec2> screen;
    screen.reserve(mesh->vertices.size());
    for (const Vec3& v : mesh->vertices) screen.push_back(cam->worldToScreen(v).xy());
    const auto& t = mesh->triangles;
    // Two triangles fanning from vertex 0 over four vertices: one polygon,
    // which the renderer draws as a rectangle when it is upright.
    const bool fan = screen.size() == 4 && t == std::vector<int>{0, 1, 2, 0, 2, 3};
    for (const auto& slot : material->slots()) {
        // A slot with no texture set draws nothing.
        if (!slot.texture) continue;
        if (fan) {
            out.polygon({screen, material->color, slot.texture, mesh->uv});
            continue;
        }
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const auto a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]),
                       c = static_cast<size_t>(t[i + 2]);
            out.polygon({{screen[a], screen[b], screen[c]},
                         material->color,
                         slot.texture,
                         {mesh->uv[a], mesh->uv[b], mesh->uv[c]}});
        }
    }
}

}  // namespace engine
