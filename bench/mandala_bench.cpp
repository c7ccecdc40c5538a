// The mandala screens: a frame of "Autoestima_mandalas" while the brush
// strokes across the drawing area, the loads of the chooser and of the
// colouring scene (its outline already drawn), and beside them the
// outline's drawing: outlines are drawn by code once per run, where a
// picture would be decoded.
#include <benchmark/benchmark.h>

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/mandala_dibujos.h"
#include "activities/selfesteem/mandala/mandala_scenes.h"
#include "activities/selfesteem/mandala/mandala_texturas.h"
#include "bench/bench_util.h"
#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/engine_systems.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::PointerInput;

void BM_MandalasBrushStrokeFrame(benchmark::State& state) {
    bench::freshDataDir("mandalas");
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerMandalaScenes(app);
    app.loadSceneNow("Autoestima_mandalas");
    app.advance(1);
    app.find("BotonPincel")->getComponent<engine::Button>()->onClick.invoke();
    engine::Vec2 c[4];
    engine::rectOf(*app.find("AreaDibujo")).screenCorners(c);
    const engine::Vec2 a = c[0] + (c[2] - c[0]) * 0.3f, b = c[0] + (c[2] - c[0]) * 0.7f;
    engine::Input::instance().queuePointer({PointerInput::Phase::Down, 0, a});
    app.step(1.0 / 120);
    int i = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(i % 240) / 120.f;
        engine::Input::instance().queuePointer({PointerInput::Phase::Move, 0, t < 1 ? a + (b - a) * t : b + (a - b) * (t - 1)});
        app.step(1.0 / 120);
        ++i;
    }
    engine::Input::instance().queuePointer({PointerInput::Phase::Up, 0, a});
    app.step(1.0 / 120);
}
BENCHMARK(BM_MandalasBrushStrokeFrame)->Unit(benchmark::kMicrosecond);

void BM_MandalaSceneLoad(benchmark::State& state) {
    bench::freshDataDir("mandalas-carga");
    const char* escena = state.range(0) == 0 ? "Autoestima_menuMandalas" : "Autoestima_mandalas";
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerMandalaScenes(app);
    app.loadSceneNow(escena);  // pictures drawn once per run
    for (auto _ : state) {
        app.loadSceneNow(escena);
        app.step(1.0 / 120);
    }
    state.SetLabel(escena);
}
BENCHMARK(BM_MandalaSceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MandalaOutlineDrawing(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ondrel::mandala::DibujarMandala(2, ondrel::mandala::kTamanoContorno));
}
BENCHMARK(BM_MandalaOutlineDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
