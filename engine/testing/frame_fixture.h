#pragma once
// For tests below the frame builder that paint a bare App (no harness): its
// frames then draw its scene, as they do once the engine's systems are in.
#include "engine/core/app.h"
#include "engine/frame/frame_builder.h"

namespace engine::testing {

inline void drawScene(App& app) { app.setFrameBuilder(buildFrame); }

}  // namespace engine::testing
