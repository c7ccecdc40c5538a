#pragma once
// Writes the first-run defaults when its screen starts and the marker key is absent.
#include "engine/core/component.h"

namespace ondrel {

class SetUpAllPrefs : public engine::Component {
public:
    ENGINE_CLONEABLE(SetUpAllPrefs)
    void start() override;
};

}  // namespace ondrel
