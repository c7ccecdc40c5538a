#pragma once
// What the app's files share. app.cpp holds the frame and writes its order
// once; beside it, each file a part of the app's work: app_idle_frames.cpp
// (whether the next frame would change anything), app_scenes.cpp (the
// registry of builders and the load), app_objects.cpp (making, copying and
// finding objects), app_components.cpp (the components' lifecycle hooks and
// destroys), app_sequences.cpp and app_delayed_calls.cpp, and
// app_scene_steps.cpp (what ends or holds them early: stages, the hold of a
// question over the scene, the leave).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class App;
}

namespace engine::app_parts {

// Two times closer than this are one: a wait due now is not put off by rounding.
inline constexpr double kTimeEpsilon = 1e-9;

// A component whose per-frame hooks run: started, enabled, on an active object.
inline bool runsHooks(const Component& c) { return c.started() && c.isActiveAndEnabled(); }
// Whether the scene's time lets them run: it acts, or its scene is left and
// they only follow the fade.
bool perFrame(const App& app, const Component& c);

// For log lines: a component's class name, demangled, and an object's path
// from its root ("Canvas/Panel/Boton").
std::string typeName(const Component& c);
std::string pathOf(const Object& o);

}  // namespace engine::app_parts
