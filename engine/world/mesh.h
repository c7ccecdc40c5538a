#pragma once
// A mesh built at run time: world-space vertices with texture coordinates,
// and triangles as index triples.
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    Rect bounds;  // of the vertices in x and y

    void clear();
    void recalculateBounds();
    // Every index names a vertex and every vertex has a texture coordinate.
    bool valid() const;
};

}  // namespace engine
