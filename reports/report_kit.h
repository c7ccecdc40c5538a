#pragma once
// Pieces every report screen shares: the main camera that pointer
// positions go through, and the screen with its coloured title band.
#include <string>

#include "engine/core/math.h"

namespace engine {
class App;
class Object;
class Text;
}  // namespace engine

namespace ondrel::reportes {

void camera(engine::App& app);

struct Pantalla {
    engine::Object& canvas;
    engine::Text& titulo;
};
// A cream screen canvas with a band of `band` across the top and its title.
Pantalla screen(engine::App& app, engine::Color band, const std::string& title);

}  // namespace ondrel::reportes
