// The questionnaires: the load of each scene, a frame of "Mis habilidades
// son..." while its summary types, and a frame of its earlier camera screen
// typing all twenty lines at once.
#include <benchmark/benchmark.h>

#include <string>

#include "activities/selfesteem/cuestionario/cuestionario_scroll.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_scenes.h"
#include "activities/selfesteem/dev/dev_habilidades_scenes.h"
#include "activities/selfesteem/dev/mis_habilidades_son_resultados_script.h"
#include "activities/selfesteem/dev/scroll_control_mhs.h"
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

// All 19 skills chosen and a text: twenty lines type at once, started
// again before the longest is complete.
void BM_HabilidadesCamaraTyping(benchmark::State& state) {
    bench::freshDataDir("habilidades_camara");
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerDevHabilidadesScenes(app);
    app.loadSceneNow("Dev_HabilidadesCamara");
    app.step(1.0 / 60);
    auto* fotos = app.find("ScrollController")->getComponent<ondrel::ScrollControlMHS>();
    for (int k = 0; k < 19; ++k) fotos->Seleccionar(*app.find("Imagen" + std::to_string(k)));
    app.find("InputText")->getComponent<engine::InputField>()->setText("Cantar y bailar");
    auto* resumen = app.find("ResumenHabilidades")->getComponent<ondrel::MisHabilidadesSonResultadosScript>();
    resumen->MostrarResultados();
    int frames = 0;
    for (auto _ : state) {
        app.step(1.0 / 60);
        if (++frames % 70 == 0) resumen->MostrarResultados();
    }
}
BENCHMARK(BM_HabilidadesCamaraTyping)->Unit(benchmark::kMicrosecond);

}  // namespace
