#pragma once
// A harness with the app's scenes and the communication scenes registered,
// seeded, for the tests of this area.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "activities/communication/communication_scenes.h"
#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/core/random.h"
#include "engine/script/script_runner.h"
#include "engine/testing/harness.h"

namespace ondrel {

class CommunicationFixture : public ::testing::Test {
protected:
    CommunicationFixture() {
        engine::Random::setGlobalSeed(11);
        registerCoreScenes(h.app());
        registerCommunicationScenes(h.app());
        SubmenuController::ultimaActividad = 0;
        ResultadosController::puntos = 1000;
        ResultadosController::actividad = 2;
        ResultadosController::apartado = 3;
    }
    ~CommunicationFixture() override { engine::Random::setGlobalSeed(std::nullopt); }

    // How many times a clip was played since the test began.
    int played(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h.sounds()) n += s.clip == clip;
        return n;
    }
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

    engine::Harness h;
};

}  // namespace ondrel
