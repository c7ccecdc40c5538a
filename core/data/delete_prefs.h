#pragma once
// Developer eraser: erases the whole preference store when its screen starts.
#include "engine/core/component.h"

namespace ondrel {

class DeletePrefs : public engine::Component {
public:
    void start() override;
};

}  // namespace ondrel
