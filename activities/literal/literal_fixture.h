#pragma once
// A harness with the app's scenes and the literal-language scenes
// registered, a fixed seed and a fresh hand-off, for this area's tests.
#include <gtest/gtest.h>

#include <string>

#include "activities/literal/literal_scenes.h"
#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/core/random.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {

class LiteralFixture : public ::testing::Test {
protected:
    LiteralFixture() {
        engine::Random::setGlobalSeed(11);
        registerCoreScenes(h.app());
        registerLiteralScenes(h.app());
        SubmenuController::ultimaActividad = 0;
        ResultadosController::puntos = 1000;
        ResultadosController::actividad = 2;
        ResultadosController::apartado = 3;
    }
    ~LiteralFixture() override { engine::Random::setGlobalSeed(std::nullopt); }

    // How many times a clip was played since the test began, and the frame
    // of its last start (0 when never).
    int played(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h.sounds()) n += s.clip == clip;
        return n;
    }
    uint64_t lastFrameOf(const std::string& clip) const {
        uint64_t f = 0;
        for (const auto& s : h.sounds())
            if (s.clip == clip) f = s.frame;
        return f;
    }
    int praised() const {
        int n = 0;
        for (int i = 1; i <= 6; ++i) n += played("correcto" + std::to_string(i));
        return n;
    }
    void tap(engine::Object& o) { h.tapAt(engine::rectOf(o).screenCenter()); }

    template <class C>
    C& component(const std::string& object) {
        C* c = h.obj(object).getComponent<C>();
        EXPECT_NE(c, nullptr) << object;
        return *c;
    }

    engine::Harness h;
};

}  // namespace ondrel
