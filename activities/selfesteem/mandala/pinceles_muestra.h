#pragma once
// The custom brushes and patterns of the canvas helpers' developer scene,
// drawn by code once per run: four brushes (star, heart, flower, drop;
// transparent around the shape, smooth edges) and four patterns (stripes,
// checks, dots and a 3 x 3 weave), and the palette picture of its colour
// picker (8 x 3 swatches of 8 px: strong, light and deep colours).
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace ondrel::mandala {

inline constexpr int kLadoPincel = 48;

const std::vector<std::shared_ptr<engine::Texture>>& PincelesMuestra();
const std::vector<std::shared_ptr<engine::Texture>>& PatronesMuestra();
inline constexpr int kLadoMuestraPaleta = 8;
std::shared_ptr<engine::Texture> PaletaMuestra();

}  // namespace ondrel::mandala
