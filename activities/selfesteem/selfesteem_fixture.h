#pragma once
// A harness with the app's scenes and this area's scenes registered.
#include "activities/selfesteem/selfesteem_scenes.h"
#include "core/actividad/activity_fixture.h"

namespace ondrel {

class SelfEsteemFixture : public ActivityFixture {
protected:
    SelfEsteemFixture() : ActivityFixture(3) { registerSelfEsteemScenes(h.app()); }
};

}  // namespace ondrel
