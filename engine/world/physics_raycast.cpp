/*
 * Finds the nearest triangle under a screen point by a flat containment test in x and y, not by a
 * general ray intersection. The screen point becomes a world origin, and the weights that place it
 * inside a triangle also interpolate the depth and the texture coordinate. Vertices are compared
 * with that origin as stored, so mesh coordinates count as world coordinates here.
 */
#include "engine/world/physics_raycast.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/world/mesh.h"
#include "engine/world/mesh_collider.h"

namespace engine {
namespace {

// Twice the signed area of a, b, p; the sign tells on which side of ab the point lies.
float cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Barycentric weights of p in the triangle (edges included), seen along z.
bool weights(Vec3 a, Vec3 b, Vec3 c, Vec2 p, float w[3]) {
    const float area = cross(a.xy(), b.xy(), c.xy());
    // A triangle collapsed or seen edge-on has no area along z, and the divisions below need one.
    if (std::fabs(area) < 1e-12f) return false;
    // Dividing by the signed area gives positive weights inside for either winding.
    w[0] = cross(b.xy(), c.xy(), p) / area;
    w[1] = cross(c.xy(), a.xy(), p) / area;
    w[2] = 1.0f - w[0] - w[1];
    // The slight slack keeps rounding from losing a point that lies on an edge.
    constexpr float eps = -1e-6f;
    return w[0] >= eps && w[1] >= eps && w[2] >= eps;
}

}  // namespace

std::optional<RaycastHit> raycastFromScreen(const Camera& camera, Vec2 screenPoint, uint32_t layerMask) {
    const Vec3 origin = camera.screenToWorld({screenPoint.x, screenPoint.y, 0});
    std::optional<RaycastHit> best;
    for (Component* c : camera.app().tracked(MeshCollider::kTrackKind)) {
        auto* collider = static_cast<MeshCollider*>(c);
        const Mesh* mesh = collider->sharedMesh.get();
        if (!collider->isActiveAndEnabled() || !mesh || !mesh->valid() ||
            !layerInMask(collider->object().layer, layerMask))
            continue;
        const auto& v = mesh->vertices;
        const auto& t = mesh->triangles;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const auto ia = static_cast<size_t>(t[i]), ib = static_cast<size_t>(t[i + 1]),
                       ic = static_cast<size_t>(t[i + 2]);
            float w[3];
            if (!weights(v[ia], v[ib], v[ic], origin.xy(), w)) continue;
            const float z = w[0] * v[ia].z + w[1] * v[ib].z + w[2] * v[ic].z;
            const float distance = z - origin.z;
            // Behind the origin is no hit, and at equal distance the first one found stays.
            if (distance < 0 || (best && best->distance <= distance)) continue;
            const Vec2 uv = mesh->uv[ia] * w[0] + mesh->uv[ib] * w[1] + mesh->uv[ic] * w[2];
            best = RaycastHit{&collider->object(), collider, {origin.x, origin.y, z}, uv, distance};
        }
    }
    return best;
}

}  // namespace engine
