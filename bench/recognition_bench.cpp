// The recognition scenes: a frame of the body postures while a label
// crosses the fields, and the load of each scene.
#include <benchmark/benchmark.h>

#include <string>

#include "activities/recognition/arrastre.h"
#include "activities/recognition/recognition_scenes.h"
#include "bench/bench_util.h"
#include "core/screens/core_scenes.h"
#include "core/widgets/paged_scroll_rect.h"
#include "engine/core/app.h"
#include "engine/engine_systems.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::PointerInput;

engine::Vec2 centro(engine::App& app, const std::string& page, const std::string& name) {
    engine::Object* p = app.find(page);
    engine::Object* o = p ? p->childByName(name) : nullptr;
    return o ? ondrel::reconocimiento::centroEnPantalla(*o) : engine::Vec2{};
}

// A label goes back and forth across the three fields of a page, one
// pointer move a frame, without letting go.
void BM_PosturasLabelCrossingFields(benchmark::State& state) {
    bench::freshDataDir("posturas");
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerRecognitionScenes(app);
    app.loadSceneNow("Reconocimiento_PosturaCorporal");
    app.advance(1);
    // Page 3, the first with three fields.
    app.find("Paginas")->getComponent<ondrel::Velmar::PagedScrollRect>()->InstantScrollTo(2);
    app.advance(0.5);
    const engine::Vec2 from = centro(app, "Pagina3", "Respuesta1");
    const engine::Vec2 a = centro(app, "Pagina3", "Campo1") + engine::Vec2{-150, 0};
    const engine::Vec2 b = centro(app, "Pagina3", "Campo3") + engine::Vec2{150, 0};
    engine::Input::current().queuePointer({PointerInput::Phase::Down, 0, from});
    app.step(1.0 / 60);
    int i = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(i % 120) / 60.f;
        const engine::Vec2 at = t < 1 ? a + (b - a) * t : b + (a - b) * (t - 1);
        engine::Input::current().queuePointer({PointerInput::Phase::Move, 0, at});
        app.step(1.0 / 60);
        ++i;
    }
    engine::Input::current().queuePointer({PointerInput::Phase::Up, 0, a});
    app.step(1.0 / 60);
}
BENCHMARK(BM_PosturasLabelCrossingFields)->Unit(benchmark::kMicrosecond);

const char* const kEscenas[] = {"Reconocimiento_Expresiones",        "Reconocimiento_PosturaCorporal",
                                "Reconocimiento_YoSiento",           "Reconocimiento_ReconozcoTusEmociones",
                                "Reconocimiento_Torre_de_emociones", "Reconocimiento_IntroExpresiones"};

// Building the scene and its first frame.
void BM_RecognitionSceneLoad(benchmark::State& state) {
    bench::freshDataDir("reconocimiento");
    bench::sceneLoad(state, kEscenas[state.range(0)], ondrel::registerRecognitionScenes);
}
BENCHMARK(BM_RecognitionSceneLoad)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
