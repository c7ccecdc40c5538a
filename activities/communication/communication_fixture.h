#pragma once
// A harness with the app's scenes and the communication scenes registered,
// for the tests of this area. Objects are found as scripts find them.
#include <stdexcept>
#include <string>

#include "activities/communication/communication_scenes.h"
#include "core/actividad/activity_fixture.h"
#include "engine/script/script_runner.h"

namespace ondrel {

class CommunicationFixture : public ActivityFixture {
protected:
    CommunicationFixture() : ActivityFixture(11) { registerCommunicationScenes(h.app()); }

    // The object a name or "a/b/c" path names, as scripts find it.
    engine::Object& at(const std::string& path) {
        engine::Object* o = engine::script::findObject(h.app(), path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    void tap(const std::string& path) {
        if (auto p = engine::script::screenPointOf(at(path))) h.tapAt(*p);
    }
    // Frames for that many seconds of app time at 60 frames a second.
    void seconds(double s) { h.step(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace ondrel
