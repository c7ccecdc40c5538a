#pragma once
// A picture card of the literal-language screens: a white rounded image
// that takes the tap, with four border sprites "Borde1".."Borde4" as its
// first children, the picture "Dibujo" and the caption "Texto" below it.
#include <functional>
#include <string>

#include "core/widgets/ui_kit.h"

#include "engine/core/math.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace ondrel::literal {

// A click on the card (a press and release without a drag) calls
// `alTocar` with the card.
engine::Object& tarjetaImagen(engine::Object& parent, const std::string& name, kit::Box box,
                              std::function<void(engine::Object&)> alTocar);

// The card's picture "Dibujo"; null without one.
engine::Image* dibujoDe(engine::Object* carta);

// The card's border sprites take the colour in 8-bit channels (each
// clamped, times 255, rounded).
void pintarBorde(engine::Object& carta, engine::Color color);

// Two cards swap their places.
void intercambiarLugares(engine::Object& a, engine::Object& b);

}  // namespace ondrel::literal
