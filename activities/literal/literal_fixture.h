#pragma once
// A harness with the app's scenes and the literal-language scenes
// registered, for this area's tests.
#include "activities/literal/literal_scenes.h"
#include "core/actividad/activity_fixture.h"

namespace ondrel {

class LiteralFixture : public ActivityFixture {
protected:
    LiteralFixture() : ActivityFixture(11) { registerLiteralScenes(h.app()); }
};

}  // namespace ondrel
