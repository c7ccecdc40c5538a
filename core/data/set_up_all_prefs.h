#pragma once
// When its screen starts: writes the first-run defaults when the marker key
// is absent, then brings the star and best-score keys up to the score rows.
#include "engine/core/component.h"

namespace ondrel {

class SetUpAllPrefs : public engine::Component {
public:
    void start() override;
};

}  // namespace ondrel
