#pragma once
// Rays from the orthographic camera through a screen point, straight along
// the view, against the mesh colliders of the layers in a mask. A hit
// tells the point and the texture coordinate there, interpolated over the
// triangle hit (exact for a flat quad).
#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace engine {

class Camera;
class MeshCollider;
class Object;

inline bool layerInMask(int layer, uint32_t mask) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

struct RaycastHit {
    Object* object = nullptr;
    MeshCollider* collider = nullptr;
    Vec3 point;
    Vec2 textureCoord;
    float distance = 0;  // from the camera along the view
};

// The nearest hit in front of the camera, if any.
std::optional<RaycastHit> raycastFromScreen(const Camera& camera, Vec2 screenPoint, uint32_t layerMask);

}  // namespace engine
