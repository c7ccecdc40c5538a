#pragma once
#include <string_view>

namespace engine {
class App;
}

namespace ondrel {

// The scene the app opens on.
inline constexpr std::string_view kFirstScene = "Arranque";

// Registers every scene of the application core.
void registerCoreScenes(engine::App& app);

}  // namespace ondrel
