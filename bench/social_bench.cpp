// The social skills scenes: a frame of the conversation distance while the
// bar is dragged, a frame of eye contact while its pages glide, and the
// load of each scene.
#include <benchmark/benchmark.h>

#include <string>

#include "activities/social/contacto_visual/scroll_control_contacto_visual.h"
#include "activities/social/social_scenes.h"
#include "bench/bench_util.h"
#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/engine_systems.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::PointerInput;

// The handle of page 1 goes back and forth along its bar, one pointer move
// a frame, without letting go.
void BM_DistanciaDraggingTheBar(benchmark::State& state) {
    bench::freshDataDir("distancia");
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerSocialScenes(app);
    app.loadSceneNow("HabilidadesSociales_Distancia");
    app.advance(1);
    engine::Object* handle = app.find("Pagina1")->childByName("Scrollbar")->childByName("Handle");
    const engine::Vec2 from = engine::rectOf(*handle).screenCenter();
    engine::Input::current().queuePointer({PointerInput::Phase::Down, 0, from});
    app.step(1.0 / 60);
    int i = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(i % 120) / 60.f;
        const float dx = t < 1 ? 200 * t : 200 * (2 - t);
        engine::Input::current().queuePointer({PointerInput::Phase::Move, 0, from + engine::Vec2{dx, 0}});
        app.step(1.0 / 60);
        ++i;
    }
    engine::Input::current().queuePointer({PointerInput::Phase::Up, 0, from});
    app.step(1.0 / 60);
}
BENCHMARK(BM_DistanciaDraggingTheBar)->Unit(benchmark::kMicrosecond);

// Frames of the glide from page 1 to page 2; once it lands (untimed) the
// area goes back and the first page is tapped again.
void BM_ContactoVisualGliding(benchmark::State& state) {
    bench::freshDataDir("contacto");
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerSocialScenes(app);
    app.loadSceneNow("HabilidadesSociales_ContactoVisual");
    app.advance(1);
    auto* c = app.find("ScrollControlContactoVisual")->getComponent<ondrel::ScrollControlContactoVisual>();
    int frames = 0;
    for (auto _ : state) {
        if (!c->deshabilitarBotones) {
            state.PauseTiming();
            c->i = 0;
            c->scroll->setHorizontalNormalizedPosition(0);
            c->Seleccionar(*c->iteracionObjetos[0].boton1);
            app.advance(1.5);
            state.ResumeTiming();
        }
        app.step(1.0 / 60);
        ++frames;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ContactoVisualGliding)->Unit(benchmark::kMicrosecond);

const char* const kEscenas[] = {"HabilidadesSociales_BuenosDias", "HabilidadesSociales_PautasSociales",
                                "HabilidadesSociales_Distancia", "HabilidadesSociales_ContactoVisual"};

// Building the scene and its first frame.
void BM_SocialSceneLoad(benchmark::State& state) {
    bench::freshDataDir("social");
    bench::sceneLoad(state, kEscenas[state.range(0)], ondrel::registerSocialScenes);
}
BENCHMARK(BM_SocialSceneLoad)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
