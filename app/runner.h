#pragma once
#include <functional>

#include "app/options.h"

namespace engine {
class App;
class Renderer;
}  // namespace engine

namespace ondrel {

// Plays a started app instead of the frame loop; returns the exit code.
using Player = std::function<int(engine::App&, engine::Renderer&)>;

// Sets up folders, the window or the offscreen frame, and runs the frame
// loop until the app quits or the headless frame count is reached (or
// hands the app, on its first scene, to `player`).
int run(const Options& options, const Player& player = {});

}  // namespace ondrel
