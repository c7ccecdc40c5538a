// The self-esteem activities: the load of each scene, a frame of the
// detective, and a detective key press with the sentence laid out again.
#include <benchmark/benchmark.h>

#include <string>

#include "activities/selfesteem/detective/detective_scroll_control.h"
#include "activities/selfesteem/selfesteem_scenes.h"
#include "bench/bench_util.h"
#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/engine_systems.h"
#include "engine/ui/text.h"

namespace {

const char* const kEscenas[] = {"Autoestima_Palabras", "Autoestima_Conociendo", "Autoestima_Detective",
                                "Autoestima_YComoEstaTuAutoestima", "Autoestima_HablaContigo"};

void prepare(engine::App& app, const std::string& escena) {
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerSelfEsteemScenes(app);
    app.loadSceneNow(escena);  // clips and pictures cached, as on a second visit
    app.step(1.0 / 60);
}

// Building the scene and its first frame.
void BM_SelfEsteemSceneLoad(benchmark::State& state) {
    bench::freshDataDir("autoestima");
    const std::string escena = kEscenas[state.range(0)];
    engine::App app;
    prepare(app, escena);
    for (auto _ : state) {
        app.loadSceneNow(escena);
        app.step(1.0 / 60);
    }
    state.SetLabel(escena);
}
BENCHMARK(BM_SelfEsteemSceneLoad)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_DetectiveFrame(benchmark::State& state) {
    bench::freshDataDir("detective");
    engine::App app;
    prepare(app, "Autoestima_Detective");
    app.advance(1);
    for (auto _ : state) app.step(1.0 / 60);
}
BENCHMARK(BM_DetectiveFrame)->Unit(benchmark::kMicrosecond);

// A letter, then backspace, in turn; each redraws the sentence, laid out again.
void BM_DetectiveKeyPress(benchmark::State& state) {
    bench::freshDataDir("detective-tecla");
    engine::App app;
    prepare(app, "Autoestima_Detective");
    app.advance(1);
    auto& c = *app.find("DetectiveScrollControl")->getComponent<ondrel::DetectiveScrollControl>();
    engine::Text* frase = c.fraseDe(0);
    bool letra = true;
    for (auto _ : state) {
        if (letra)
            c.PresionarTecla("ButtonQ");
        else
            c.Backspace();
        letra = !letra;
        benchmark::DoNotOptimize(frase->preferredHeight());  // lays the wrapped text out
    }
}
BENCHMARK(BM_DetectiveKeyPress)->Unit(benchmark::kMicrosecond);

}  // namespace
