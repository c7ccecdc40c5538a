#pragma once
// A harness with the app's scenes and the social skills scenes registered,
// for the tests of this area.
#include "activities/social/social_scenes.h"
#include "core/actividad/activity_fixture.h"

namespace ondrel {

class SocialFixture : public ActivityFixture {
protected:
    SocialFixture() : ActivityFixture(11) { registerSocialScenes(h.app()); }
};

}  // namespace ondrel
