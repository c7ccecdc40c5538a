/*
 * Empties, measures and checks mesh data. Bounds are not kept up to date by themselves: after
 * changing vertices, call recalculateBounds.
 */
#include "engine/world/mesh.h"

#include <algorithm>

namespace engine {

void Mesh::clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
    bounds = {};
}

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box unless the mesh covers it.
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (const Vec3& v : vertices) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
}

bool Mesh::valid() const {
    // An empty mesh passes; callers may index freely after true.
    if (uv.size() != vertices.size() || triangles.size() % 3 != 0) return false;
    const int n = static_cast<int>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(), [n](int i) { return i >= 0 && i < n; });
}

}  // namespace engine
