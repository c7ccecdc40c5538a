#pragma once
// A toggle that passes its state to the canvas's pan and zoom mode.
#include "engine/core/component.h"

namespace ondrel {

class TogglePanZoomModeUI : public engine::Component {
public:
    void start() override;
};

}  // namespace ondrel
