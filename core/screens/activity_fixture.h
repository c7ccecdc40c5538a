#pragma once
// Tests only: a harness with the app's core scenes registered and the
// helpers the activity tests share; an area's fixture registers its own
// scenes in its constructor.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/core/random.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {

class ActivityFixture : public ::testing::Test {
protected:
    explicit ActivityFixture(uint64_t seed) {
        engine::Random::setGlobalSeed(seed);
        registerCoreScenes(h.app());
        SubmenuController::ultimaActividad = 0;
        ResultadosController::puntos = 1000;
    }
    ~ActivityFixture() override { engine::Random::setGlobalSeed(std::nullopt); }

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
        if (!c) throw std::runtime_error("no component on " + object);
        return *c;
    }

    engine::Harness h;
};

}  // namespace ondrel
