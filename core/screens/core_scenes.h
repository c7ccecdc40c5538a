#pragma once
#include <string_view>

#include "core/screens/startup_scenes.h"

namespace engine {
class App;
}

namespace ondrel {

// The scene the app opens on: the logo screen.
inline constexpr std::string_view kFirstScene = kLogoScene;

// Registers every scene of the app.
void registerCoreScenes(engine::App& app);

}  // namespace ondrel
