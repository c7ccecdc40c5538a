#pragma once
// A collider made of a run-time mesh's triangles, found by camera rays
// (see physics_raycast.h).
#include <memory>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

struct Mesh;

class MeshCollider : public Component {
public:
    static constexpr std::string_view kTrackKind = "MeshCollider";
    std::shared_ptr<Mesh> sharedMesh;
    void awake() override;
    void onDestroy() override;
};

}  // namespace engine
