#pragma once
// The mandala pictures as textures, loaded once per run from the pictures
// the build drew: the 1024 px outlines the canvas paints on and the card
// pictures of the chooser (black on white). An index out of range, or a
// picture missing, gives nullptr.
#include <memory>

namespace engine {
class Texture;
}

namespace ondrel::mandala {

std::shared_ptr<engine::Texture> Contorno(int indice);
std::shared_ptr<engine::Texture> Tarjeta(int indice);

}  // namespace ondrel::mandala
