#pragma once
// The area harness with the recognition scenes registered, for the tests
// of this area.
#include "activities/recognition/recognition_scenes.h"
#include "core/screens/area_fixture.h"

namespace ondrel {

class RecognitionFixture : public AreaFixture {
protected:
    RecognitionFixture() : AreaFixture(registerRecognitionScenes) {}
};

}  // namespace ondrel
