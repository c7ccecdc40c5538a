#pragma once
// The start-up screens (logo screen and start screen) and the developer
// screens, which only --scene reaches.
#include <string_view>

namespace engine {
class App;
}

namespace ondrel {

// The screen the app opens on.
inline constexpr std::string_view kLogoScene = "PantallaLogos";
inline constexpr std::string_view kStartScene = "PantallaDeInicio";

// "PantallaLogos" and "PantallaDeInicio".
void registerStartupScenes(engine::App& app);

// "SubmenuActividades", "Act0Test" ... "Act7Test", "DevBorrarDatos" and its
// four eraser screens. No screen a child can reach loads any of them.
void registerDeveloperScenes(engine::App& app);

}  // namespace ondrel
