#pragma once
// A picture card of the literal-language screens: a white rounded image
// that takes the tap, with four border sprites "Borde1".."Borde4" as its
// first children, the picture "Dibujo" and the caption "Texto" below it.
#include <functional>
#include <string>

#include "core/widgets/ui_kit.h"

namespace engine {
class Object;
}

namespace ondrel::literal {

// A click on the card (a press and release without a drag) calls
// `alTocar` with the card.
engine::Object& tarjetaImagen(engine::Object& parent, const std::string& name, kit::Box box,
                              std::function<void(engine::Object&)> alTocar);

}  // namespace ondrel::literal
