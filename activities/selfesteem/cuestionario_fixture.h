#pragma once
// A harness with the app's scenes and the questionnaire scenes registered,
// for the tests of the questionnaires.
#include <gtest/gtest.h>

#include <string>

#include "activities/selfesteem/cuestionario_scene.h"
#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/core/random.h"
#include "engine/testing/harness.h"
#include "engine/ui/input_field.h"

namespace ondrel {

class CuestionarioFixture : public ::testing::Test {
protected:
    CuestionarioFixture() {
        engine::Random::setGlobalSeed(11);
        registerCoreScenes(h.app());
        registerQuestionnaireScenes(h.app());
        SubmenuController::ultimaActividad = 0;
    }
    ~CuestionarioFixture() override { engine::Random::setGlobalSeed(std::nullopt); }

    int played(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h.sounds()) n += s.clip == clip;
        return n;
    }
    template <class C>
    C& component(const std::string& object) {
        C* c = h.obj(object).getComponent<C>();
        EXPECT_NE(c, nullptr) << object;
        return *c;
    }
    // The field's text as if typed (its change event fires).
    void escribir(const std::string& texto) { component<engine::InputField>("InputText").setText(texto); }

    engine::Harness h;
};

}  // namespace ondrel
