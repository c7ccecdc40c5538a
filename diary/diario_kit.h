#pragma once
// Pieces the diary screens share: the emotion colours, the month arrows and
// the back button of the chart and browser pages.
#include <functional>
#include <string>

#include "core/widgets/ui_kit.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class Image;
class Object;
}  // namespace engine

namespace ondrel::diario {

// The width of a month's title between its arrows: "Septiembre - 2024",
// the longest, on one line.
inline constexpr float kAnchoMes = 570;

// The palette colour of an emotion (Alegre, Triste, Enojado, Miedoso); soft: a light tint of it.
engine::Color colorEmocion(int emocion);
engine::Color colorSuave(int emocion);

// The child's stored gender (`Genero`) is "Mujer": the labels read in the feminine.
bool esNina();

// A white card with rounded corners and a soft shadow.
engine::Image& card(engine::Object& parent, const std::string& name, kit::Box b);
// States `on` and `off`: to the soft colour and a little larger, and back.
void addHighlightStates(engine::Animator& a, const std::string& on, const std::string& off, engine::Color soft,
                        float pop);

// A page or month arrow of the app's look (kit::arrow): "Select" and "Soltar"
// pop it, "Habilitar" and "Deshabilitar" show it on or greyed, "Desvanecer"
// fades it out and stops its taps.
engine::Object& flecha(engine::Object& parent, const std::string& name, bool derecha, kit::Box b);

}  // namespace ondrel::diario
