#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// Marks the image that hides the questions; no behaviour of its own.
#include "engine/core/component.h"

namespace ondrel {

class ImagenOcultarPreguntas : public engine::Component {
public:
};

}  // namespace ondrel
