/*
 * Registers with the app under one shared kind; overrides must call these.
 */
#include "engine/world/world_drawn.h"

#include "engine/core/app.h"

namespace engine {

void WorldDrawn::awake() { app().track(kTrackKind, *this); }
void WorldDrawn::onDestroy() { app().untrack(kTrackKind, *this); }

}  // namespace engine
