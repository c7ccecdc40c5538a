#pragma once
// Its own button's click clears the screen's canvas (a snapshot first).
#include "engine/core/component.h"

namespace ondrel {

class ClearImageButton : public engine::Component {
public:
    void start() override;
};

}  // namespace ondrel
