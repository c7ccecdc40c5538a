// The character builder's screen: its load, and a frame while a phase
// transition runs and the entered panel types its prompt.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"
#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/engine_systems.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/input_field.h"
#include "profile/crear_personaje_script.h"
#include "profile/profile_scenes.h"

namespace {

struct Builder {
    engine::App app;
    Builder() {
        bench::freshDataDir("yo-soy");
        engine::installEngineSystems(app);
        ondrel::registerCoreScenes(app);
        ondrel::registerProfileScenes(app);
    }
    ondrel::CrearPersonajeScript& controller() {
        return *app.find("CrearPersonajeController")->getComponent<ondrel::CrearPersonajeScript>();
    }
};

void BM_YoSoyLoad(benchmark::State& state) {
    Builder b;
    for (auto _ : state) {
        b.app.loadSceneNow(ondrel::kYoSoyScene);
        b.app.step(1.0 / 60);
    }
    engine::PrefsStore::close();
}
BENCHMARK(BM_YoSoyLoad)->Unit(benchmark::kMillisecond);

// Name to height and back, again and again: each pass is one transition
// of 0.5 s with the entered panel's prompt typing in its second half.
void BM_YoSoyTransitionFrame(benchmark::State& state) {
    Builder b;
    b.app.loadSceneNow(ondrel::kYoSoyScene);
    b.app.advance(1);
    b.controller().SetGenero(*b.app.find("BotonHombre"));
    b.app.advance(1);
    constexpr int kFrames = 32;
    bool forward = true;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto& c = b.controller();
        if (forward)
            c.SetNombre(*b.app.find("InputNombre")->getComponent<engine::InputField>());
        else
            c.Regresar();
        forward = !forward;
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) b.app.step(1.0 / 60);
        frames += kFrames;
    }
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::PrefsStore::close();
}
BENCHMARK(BM_YoSoyTransitionFrame)->Unit(benchmark::kMillisecond);

}  // namespace
