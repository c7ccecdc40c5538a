#pragma once
// A harness with the app's scenes and the recognition scenes registered,
// for the tests of this area.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "activities/recognition/recognition_scenes.h"
#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/core/random.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {

class RecognitionFixture : public ::testing::Test {
protected:
    RecognitionFixture() {
        engine::Random::setGlobalSeed(11);
        registerCoreScenes(h.app());
        registerRecognitionScenes(h.app());
        SubmenuController::ultimaActividad = 0;
        ResultadosController::puntos = 1000;
    }
    ~RecognitionFixture() override { engine::Random::setGlobalSeed(std::nullopt); }

    // How many times a clip was played since the test began.
    int played(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h.sounds()) n += s.clip == clip;
        return n;
    }
    // The object at a path of names "a/b/c", each a child of the one before.
    engine::Object& at(const std::string& path) {
        const size_t slash = path.find('/');
        engine::Object* o = &h.obj(path.substr(0, slash));
        for (size_t from = slash; o && from != std::string::npos;) {
            const size_t next = path.find('/', from + 1);
            o = o->childByName(path.substr(from + 1, next == std::string::npos ? next : next - from - 1));
            from = next;
        }
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    void tap(const std::string& path) { h.tapAt(engine::rectOf(at(path)).screenCenter()); }

    template <class C>
    C& component(const std::string& object) {
        C* c = h.obj(object).getComponent<C>();
        EXPECT_NE(c, nullptr) << object;
        return *c;
    }

    engine::Harness h;
};

}  // namespace ondrel
