#pragma once
// The marker component of the screen's figure; no behaviour.
#include "engine/core/component.h"

namespace ondrel {

class YoSoyPersonajeController : public engine::Component {
public:
};

}  // namespace ondrel
