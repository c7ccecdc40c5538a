#pragma once
// A harness with the app's scenes and the recognition scenes registered,
// for the tests of this area.
#include "activities/recognition/recognition_scenes.h"
#include "core/actividad/activity_fixture.h"

namespace ondrel {

class RecognitionFixture : public ActivityFixture {
protected:
    RecognitionFixture() : ActivityFixture(11) { registerRecognitionScenes(h.app()); }
};

}  // namespace ondrel
