#pragma once
// Scenes of the painting canvas. "DevLienzo" is a developer scene that only
// --scene reaches: the canvas over a square area with a mandala outline
// drawn by code, and buttons for brush, fill, eraser, two colours and
// clearing.
#include <string_view>

namespace engine {
class App;
}

namespace ondrel {

inline constexpr std::string_view kDevLienzoScene = "DevLienzo";
inline constexpr int kDevOutlineSize = 1024;

void registerCanvasScenes(engine::App& app);

}  // namespace ondrel
