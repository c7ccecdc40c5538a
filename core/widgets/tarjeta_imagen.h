#pragma once
// A picture card of the screens where the child taps a picture: a white
// rounded image that takes the tap, with four border sprites
// "Borde1".."Borde4" as its first children, the picture "Dibujo" and the
// caption "Texto" below it.
#include <functional>
#include <string>

#include "core/widgets/ui_kit.h"

#include "engine/core/math.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace ondrel::kit {

// A click on the card (a press and release without a drag) calls
// `alTocar` with the card. Without a caption the picture fills the card;
// with one, the caption takes `lineas` lines below the picture.
engine::Object& tarjetaImagen(engine::Object& parent, const std::string& name, kit::Box box,
                              std::function<void(engine::Object&)> alTocar, bool conTexto = true, int lineas = 3);

// The card's picture "Dibujo"; null without one.
engine::Image* dibujoDe(engine::Object* carta);

// The sprite of every direct child of the card (its border) takes the
// colour in 8-bit channels (each clamped, times 255, rounded).
void pintarBorde(engine::Object& carta, engine::Color color);

// The check mark "Correcto", inactive: a wrapper to centre on the chosen
// card (menu::moveOnto), its picture `sprite`, `lado` units square, at
// `esquina` from that centre.
engine::Object& marcaCorrecto(engine::Object& canvas, engine::Vec2 esquina, const std::string& sprite,
                              float lado = 120);

// Two cards swap their places.
void intercambiarLugares(engine::Object& a, engine::Object& b);

}  // namespace ondrel::kit
