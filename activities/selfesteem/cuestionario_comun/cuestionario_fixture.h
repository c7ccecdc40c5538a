#pragma once
// A harness with the app's scenes and the questionnaire scenes registered,
// for the tests of the questionnaires.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/cuestionario_scenes.h"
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
        handoff::ultimaActividad = 0;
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
    // The summary now: the labels "Linea1".. in order, up to the first empty one.
    std::vector<std::string> lineasResumen() {
        std::vector<std::string> lineas;
        for (int i = 1; i <= 20; ++i) {
            const std::string t = h.label("Linea" + std::to_string(i));
            if (t.empty()) break;
            lineas.push_back(t);
        }
        return lineas;
    }
    // Steps `frames` frames; returns the most lines part-typed in one frame
    // (showing something other than their final text), 1 for one chain.
    int masEscribiendo(const std::vector<std::string>& final, int frames) {
        int most = 0;
        for (int f = 0; f < frames; ++f) {
            h.step();
            int escribiendo = 0;
            for (size_t i = 0; i < final.size(); ++i) {
                const std::string t = h.label("Linea" + std::to_string(i + 1));
                escribiendo += !t.empty() && t != final[i];
            }
            most = std::max(most, escribiendo);
        }
        return most;
    }

    engine::Harness h;
};

}  // namespace ondrel
