#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// Sizes the camera on the same object so that one world unit covers
// `pixelsToUnits` screen pixels.
#include "engine/core/component.h"

namespace ondrel {

class UPixelPerfectCamera : public engine::Component {
public:
    float pixelsToUnits = 100;
    void awake() override;
};

}  // namespace ondrel
