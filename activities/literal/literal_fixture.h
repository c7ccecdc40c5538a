#pragma once
// The area harness with the literal-language scenes registered, for this
// area's tests.
#include "activities/literal/literal_scenes.h"
#include "core/screens/area_fixture.h"

namespace ondrel {

class LiteralFixture : public AreaFixture {
protected:
    LiteralFixture() : AreaFixture(registerLiteralScenes) {}
};

}  // namespace ondrel
