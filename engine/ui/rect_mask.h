#pragma once
// Clips the drawing and the hit-testing of the subtree to this object's rect.
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {
public:
};

}  // namespace engine
