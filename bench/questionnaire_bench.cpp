// The questionnaires: the load of each scene, and a frame of "Mis
// habilidades son..." while its summary types.
#include <benchmark/benchmark.h>

#include <string>

#include "activities/selfesteem/cuestionario_scene.h"
#include "activities/selfesteem/cuestionario_scroll.h"
#include "bench/bench_util.h"
#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/engine_systems.h"
#include "engine/ui/input_field.h"

namespace {

const char* const kEscenas[] = {"Autoestima_Habilidades", "Autoestima_MeGusta", "Autoestima_MeResultaDificil",
                                "Autoestima_Prefiero"};

// Building the scene and its first frame.
void BM_QuestionnaireSceneLoad(benchmark::State& state) {
    bench::freshDataDir("cuestionarios");
    bench::sceneLoad(state, kEscenas[state.range(0)], ondrel::registerQuestionnaireScenes);
}
BENCHMARK(BM_QuestionnaireSceneLoad)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// All 19 skills chosen: the summary is typed again whenever it is complete.
void BM_HabilidadesSummaryTyping(benchmark::State& state) {
    bench::freshDataDir("habilidades");
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerQuestionnaireScenes(app);
    app.loadSceneNow("Autoestima_Habilidades");
    app.step(1.0 / 60);
    auto* c = app.find("Cuestionario")->getComponent<ondrel::CuestionarioScroll>();
    for (int k = 0; k < 19; ++k) c->Seleccionar(*app.find("Imagen" + std::to_string(k)));
    app.find("InputText")->getComponent<engine::InputField>()->setText("Cantar y bailar");
    c->SeleccionarContinuar();
    app.advance(0.6);
    int frames = 0;
    for (auto _ : state) {
        app.step(1.0 / 60);
        if (++frames % 900 == 0) c->SeleccionarContinuar();
    }
}
BENCHMARK(BM_HabilidadesSummaryTyping)->Unit(benchmark::kMicrosecond);

}  // namespace
