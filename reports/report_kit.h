#pragma once
// Pieces every report screen shares: the main camera that pointer
// positions go through, the screen with its coloured title band, and
// area names that do not break inside a word.
#include <string>
#include <vector>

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

// Shrinks an area name's label (down to `menor` px, never under the least
// size a child reads) until its widest word fits the label's width and its
// lines its height, so that no word breaks ("Comunicación" and
// "Reconocimiento" are wider than their boxes at 28 px) and no line is
// lost. Call it once the label has its text, size and box.
void nombreSinCortes(engine::Text& label, int menor = 20);
// The same for labels that stand side by side as equals (the areas' cards):
// each fitted so, then all at the smallest size any of them took, so they
// share one size.
void nombresSinCortes(const std::vector<engine::Text*>& labels, int menor = 20);

}  // namespace ondrel::reportes
