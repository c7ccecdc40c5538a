/*
 * Keeps the collider on the app's tracked list from awake until destruction.
 */
#include "engine/world/mesh_collider.h"

#include "engine/core/app.h"

namespace engine {

void MeshCollider::awake() { app().track(kTrackKind, *this); }
void MeshCollider::onDestroy() { app().untrack(kTrackKind, *this); }

}  // namespace engine
