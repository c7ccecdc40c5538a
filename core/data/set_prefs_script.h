#pragma once
// Developer reset: erases the store and writes zero progress when its
// screen starts.
#include "engine/core/component.h"

namespace ondrel {

class SetPrefsScript : public engine::Component {
public:
    void start() override;
};

}  // namespace ondrel
