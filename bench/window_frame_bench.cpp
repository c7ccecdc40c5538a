// Frames of a window on SDL's software renderer (the dummy video driver's
// plain framebuffer, as a machine without a GPU gets): the main menu at
// 1920x1080 while its clouds and stars move, the colouring screen at rest
// with the pointer held still over it, the colouring screen while the
// brush strokes across the drawing, and its first visit. The paced ones sleep between frames as
// the window's loop does, and time the frame's own processor time: a frame
// that starts from cold caches costs several times one run back to back.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/mandala_scenes.h"
#include "bench/bench_util.h"
#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/engine_systems.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::PointerInput;

struct WindowApp {
    std::optional<engine::App> app;
    std::unique_ptr<engine::Renderer> renderer;

    WindowApp(const char* scene, int w, int h) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        app.emplace();
        engine::installEngineSystems(*app);
        ondrel::registerCoreScenes(*app);
        ondrel::registerMandalaScenes(*app);
        renderer = engine::Renderer::openWindow("Ondrel", w, h, engine::RendererMode::Software);
        if (!renderer) return;
        engine::installRenderSystem(*app, *renderer);
        app->loadSceneNow(scene);
        app->advance(4);
    }
    ~WindowApp() {
        app.reset();
        renderer.reset();
    }
    void pointer(PointerInput::Phase phase, engine::Vec2 p) { engine::Input::current().queuePointer({phase, 0, p}); }
    void frames(benchmark::State& state, int perIteration = 1) {
        const uint64_t painted = renderer->paintedFrames();
        for (auto _ : state)
            for (int i = 0; i < perIteration; ++i) app->step(1.0 / 60);
        state.counters["painted_per_frame"] = static_cast<double>(renderer->paintedFrames() - painted) /
                                              static_cast<double>(state.iterations() * perIteration);
    }
    // Frames at the screen's own pace, each timed by the thread's processor
    // time (use with UseManualTime).
    void pacedFrames(benchmark::State& state) {
        const double dt = app->frameDt();
        for (auto _ : state) {
            std::this_thread::sleep_for(std::chrono::duration<double>(dt));
            const double t0 = threadSeconds();
            app->step(dt);
            state.SetIterationTime(threadSeconds() - t0);
        }
    }
    static double threadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
};

void BM_WindowMainMenuMoving(benchmark::State& state) {
    bench::freshDataDir("ventana-menu");
    WindowApp w("MenuDeOpciones", 1920, 1080);
    if (!w.renderer) return state.SkipWithError("no window");
    w.frames(state);
}
BENCHMARK(BM_WindowMainMenuMoving)->Unit(benchmark::kMicrosecond);

// The drawing area of the colouring screen, (0, 0) its lower-left corner.
engine::Vec2 drawingAt(engine::App& app, float u, float v) {
    engine::Vec2 c[4];
    engine::rectOf(*app.find("AreaDibujo")).screenCorners(c);
    return c[0] + engine::Vec2{(c[2].x - c[0].x) * u, (c[2].y - c[0].y) * v};
}

void BM_WindowColouringAtRest(benchmark::State& state) {
    bench::freshDataDir("ventana-reposo");
    WindowApp w("Autoestima_mandalas", 1280, 720);
    if (!w.renderer) return state.SkipWithError("no window");
    w.pointer(PointerInput::Phase::Move, drawingAt(*w.app, 0.5f, 0.5f));
    w.app->advance(1);
    w.frames(state);
}
BENCHMARK(BM_WindowColouringAtRest)->Unit(benchmark::kMicrosecond);

// A screen at rest at its own pace, the pointer still over `at` (screen
// coordinates, worked out once the screen is up).
template <class At>
void pacedAtRest(benchmark::State& state, const char* data, const char* scene, At at) {
    bench::freshDataDir(data);
    WindowApp w(scene, 1280, 720);
    if (!w.renderer) return state.SkipWithError("no window");
    w.pointer(PointerInput::Phase::Move, at(*w.app));
    w.app->advance(1);
    w.pacedFrames(state);
}

void BM_WindowColouringAtRestPaced(benchmark::State& state) {
    pacedAtRest(state, "ventana-reposo-pausado", "Autoestima_mandalas",
                [](engine::App& app) { return drawingAt(app, 0.5f, 0.5f); });
}
BENCHMARK(BM_WindowColouringAtRestPaced)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_WindowSubmenuAtRestPaced(benchmark::State& state) {
    pacedAtRest(state, "ventana-submenu-pausado", "SubmenuComunicacion", [](engine::App&) {
        return engine::Vec2{640, 360};
    });
}
BENCHMARK(BM_WindowSubmenuAtRestPaced)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_WindowColouringPainting(benchmark::State& state) {
    bench::freshDataDir("ventana-pintar");
    WindowApp w("Autoestima_mandalas", 1280, 720);
    if (!w.renderer) return state.SkipWithError("no window");
    engine::Button& button = *w.app->find("BotonPincel")->getComponent<engine::Button>();
    button.onClick.invoke(button);
    w.app->advance(0.5);
    const engine::Vec2 a = drawingAt(*w.app, 0.3f, 0.45f), b = drawingAt(*w.app, 0.7f, 0.55f);
    w.pointer(PointerInput::Phase::Down, a);
    w.app->step(1.0 / 60);
    int i = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(i++ % 120) / 60.f;
        w.pointer(PointerInput::Phase::Move, t < 1 ? a + (b - a) * t : b + (a - b) * (t - 1));
        w.app->step(1.0 / 60);
    }
    w.pointer(PointerInput::Phase::Up, a);
    w.app->step(1.0 / 60);
}
BENCHMARK(BM_WindowColouringPainting)->Unit(benchmark::kMicrosecond);

// The first visit of the colouring screen in a window, each in a new
// process: from the chooser's tap (the load) to the end of the first frame
// painted with it; cpu_ms is the processor time of that.
void BM_WindowColouringFirstVisit(benchmark::State& state) {
    bench::freshDataDir("ventana-primera");
    bench::firstVisit(state, [](bench::ChildTimer& timer) {
        WindowApp w("SubmenuAutoestima", 1280, 720);
        if (!w.renderer) return timer.fail();
        ondrel::Trazalia::NumeroMandala = 2;
        w.app->loadSceneNow("Autoestima_menuMandalas");
        w.app->advance(1);
        const uint64_t painted = w.renderer->paintedFrames();
        timer.start();
        w.app->loadSceneNow("Autoestima_mandalas");
        w.app->step(1.0 / 60);
        timer.stop();
        if (w.app->activeSceneName() != "Autoestima_mandalas" || w.renderer->paintedFrames() == painted) timer.fail();
    });
}
BENCHMARK(BM_WindowColouringFirstVisit)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
