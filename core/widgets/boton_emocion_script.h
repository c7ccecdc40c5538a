#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// Marks an emotion button; no behaviour of its own.
#include "engine/core/component.h"

namespace ondrel {

class botonEmocionScript : public engine::Component {
public:
};

}  // namespace ondrel
