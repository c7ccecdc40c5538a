#pragma once
#include <string_view>

#include "core/screens/startup_scenes.h"

namespace engine {
class App;
}

namespace ondrel {

// The scene the app opens on: the logo screen.
inline constexpr std::string_view kFirstScene = kLogoScene;

// Registers the core's scenes (app/scenes.cpp adds the rest).
void registerCoreScenes(engine::App& app);

}  // namespace ondrel
