#pragma once
// The mandala pictures as textures, drawn once per run of the app: the
// 1024 px outlines the canvas paints on and the card pictures of the
// chooser (black on white).
#include <memory>

namespace engine {
class Texture;
}

namespace ondrel::mandala {

inline constexpr int kTamanoTarjeta = 320;

std::shared_ptr<engine::Texture> Contorno(int indice);
std::shared_ptr<engine::Texture> Tarjeta(int indice);

}  // namespace ondrel::mandala
