#pragma once
// Gives its own image the canvas's paint colour when the screen starts.
#include "engine/core/component.h"

namespace ondrel {

class GetStartColor : public engine::Component {
public:
    void start() override;
};

}  // namespace ondrel
