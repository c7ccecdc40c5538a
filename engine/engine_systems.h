#pragma once
// Installs every engine module's part of the frame (UI routing and layout,
// animation, audio, video ends, 2D boxes, the frame builder) once per app. Rendering is added
// apart, by the one that owns the window or the offscreen frame.
namespace engine {

class App;
void installEngineSystems(App& app);

}  // namespace engine
