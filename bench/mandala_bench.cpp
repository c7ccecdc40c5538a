// The mandala screens: a frame of "Autoestima_mandalas" while the brush
// strokes across the drawing area, the first and later loads of the chooser
// and of the colouring scene, fills and strokes with the undo memory they
// leave, and the drawing of one outline by code.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>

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

engine::App& mandalaApp(std::optional<engine::App>& app) {
    app.emplace();
    engine::installEngineSystems(*app);
    ondrel::registerCoreScenes(*app);
    ondrel::registerMandalaScenes(*app);
    return *app;
}

// First visits, each in a new process: the chooser as reached from the
// self-esteem submenu, and the colouring screen of the hearts as reached
// from the chooser.
void BM_MandalaFirstVisit(benchmark::State& state) {
    bench::freshDataDir("mandalas-primera");
    const bool colorear = state.range(0) == 1;
    const char* escena = colorear ? "Autoestima_mandalas" : "Autoestima_menuMandalas";
    bench::firstVisit(state, [&](bench::ChildTimer& timer) {
        std::optional<engine::App> holder;
        engine::App& app = mandalaApp(holder);
        ondrel::Trazalia::NumeroMandala = 2;
        for (const char* antes : {"SubmenuAutoestima", colorear ? "Autoestima_menuMandalas" : nullptr}) {
            if (!antes) continue;
            app.loadSceneNow(antes);
            app.step(1.0 / 60);
            if (app.activeSceneName() != antes) return timer.fail();
        }
        timer.start();
        app.loadSceneNow(escena);
        app.step(1.0 / 60);
        timer.stop();
        if (app.activeSceneName() != escena) timer.fail();
    });
    state.SetLabel(escena);
}
BENCHMARK(BM_MandalaFirstVisit)->Arg(0)->Arg(1)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

// The undo memory, however the canvas keeps it: its own count where it
// gives one, else one full copy of the painting a step.
template <class Undo>
double undoMegabytes(const Undo& undo, size_t paintingBytes) {
    double bytes = 0;
    if constexpr (requires { undo.MemoryBytes(); })
        bytes = static_cast<double>(undo.MemoryBytes());
    else
        bytes = static_cast<double>(undo.Count() * paintingBytes);
    return bytes / (1024.0 * 1024.0);
}

// The colouring screen of the hearts with a tool chosen, and where taps
// land on its drawing area.
struct Colorear {
    std::optional<engine::App> holder;
    engine::App& app;
    ondrel::Trazalia* lienzo = nullptr;
    engine::Vec2 c[4];
    double rssAtStart = 0;

    explicit Colorear(const char* boton) : app(mandalaApp(holder)) {
        ondrel::Trazalia::NumeroMandala = 2;
        app.loadSceneNow("Autoestima_mandalas");
        app.advance(1);
        engine::Button& button = *app.find(boton)->getComponent<engine::Button>();
        button.onClick.invoke(button);
        lienzo = app.find("Lienzo")->getComponent<ondrel::Trazalia>();
        engine::rectOf(*app.find("AreaDibujo")).screenCorners(c);
        rssAtStart = bench::rssMegabytes();
    }
    // A point of the drawing area, (0, 0) its lower-left and (1, 1) its upper-right corner.
    engine::Vec2 at(float u, float v) const {
        return c[0] + engine::Vec2{(c[2].x - c[0].x) * u, (c[2].y - c[0].y) * v};
    }
    // Tap i of a walk over the rings: six radii, five angles, a new colour each time.
    engine::Vec2 paso(int i) {
        const float r = 0.04f + 0.075f * static_cast<float>(i % 6), a = 0.4f + 1.3f * static_cast<float>((i / 6) % 5);
        const uint8_t k = static_cast<uint8_t>(40 + (i * 53) % 200);
        lienzo->SetPaintColor({k, static_cast<uint8_t>(255 - k), 120, 255});
        return at(0.5f + r * std::cos(a), 0.5f + r * std::sin(a));
    }
    void pointer(PointerInput::Phase phase, engine::Vec2 p) {
        engine::Input::current().queuePointer({phase, 0, p});
        app.step(1.0 / 120);
    }
    void counters(benchmark::State& state) const {
        state.counters["undo_steps"] = static_cast<double>(lienzo->painting.undo.Count());
        state.counters["undo_MB"] = undoMegabytes(lienzo->painting.undo, lienzo->painting.pixels.size());
        state.counters["rss_growth_MB"] = bench::rssMegabytes() - rssAtStart;
    }
};

// A child's first fill tap on the colouring screen of the hearts, each in a
// new process, against the tap after it on the same spot: the screen loaded
// as the chooser sends it, its fade-in left to run (a second), then a tap
// in the fill mode (press and release, two frames) in the corner of the
// drawing area (the largest region, around the rings) or at its middle (the
// middle disc), in a colour of its own. Arg 0: the region; arg 1: 0 times
// the first tap, 1 the second.
void BM_MandalaFirstFill(benchmark::State& state) {
    bench::freshDataDir("mandalas-primer-relleno");
    const bool middle = state.range(0) == 1, second = state.range(1) == 1;
    bench::firstVisit(state, [&](bench::ChildTimer& timer) {
        Colorear s("BotonRellenar");
        const engine::Vec2 p = middle ? s.at(0.5f, 0.5f) : s.at(0.03f, 0.03f);
        for (int tap = 0; tap < 2; ++tap) {
            s.lienzo->SetPaintColor(tap == 0 ? ondrel::canvas::Rgba{230, 40, 40, 255}
                                             : ondrel::canvas::Rgba{40, 90, 230, 255});
            if (tap == static_cast<int>(second)) timer.start();
            s.pointer(PointerInput::Phase::Down, p);
            s.pointer(PointerInput::Phase::Up, p);
            if (tap == static_cast<int>(second)) timer.stop();
        }
        if (s.lienzo->painting.undo.Count() != 2) timer.fail();  // both taps painted
    });
    state.SetLabel(std::string(second ? "second tap on the " : "first tap on the ") +
                   (middle ? "middle disc" : "largest region"));
}
BENCHMARK(BM_MandalaFirstFill)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One fill tap (press and release, two frames); the counters after 30 or
// after 200 of them.
void BM_MandalaFill(benchmark::State& state) {
    bench::freshDataDir("mandalas-relleno");
    Colorear s("BotonRellenar");
    int i = 0;
    for (auto _ : state) {
        const engine::Vec2 p = s.paso(i++);
        s.pointer(PointerInput::Phase::Down, p);
        s.pointer(PointerInput::Phase::Up, p);
    }
    s.counters(state);
}
BENCHMARK(BM_MandalaFill)->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MandalaFill)->Iterations(200)->Unit(benchmark::kMicrosecond);

// One brush stroke of twelve frames across a ring; the counters after 30.
void BM_MandalaStroke(benchmark::State& state) {
    bench::freshDataDir("mandalas-trazo");
    Colorear s("BotonPincel");
    int i = 0;
    for (auto _ : state) {
        const engine::Vec2 from = s.paso(i), to = s.paso(i + 7);
        ++i;
        s.pointer(PointerInput::Phase::Down, from);
        for (int k = 1; k <= 10; ++k)
            s.pointer(PointerInput::Phase::Move, from + (to - from) * (static_cast<float>(k) / 10));
        s.pointer(PointerInput::Phase::Up, to);
    }
    s.counters(state);
}
BENCHMARK(BM_MandalaStroke)->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_MandalasBrushStrokeFrame(benchmark::State& state) {
    bench::freshDataDir("mandalas");
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerMandalaScenes(app);
    app.loadSceneNow("Autoestima_mandalas");
    app.advance(1);
    engine::Button& button = *app.find("BotonPincel")->getComponent<engine::Button>();
    button.onClick.invoke(button);
    engine::Vec2 c[4];
    engine::rectOf(*app.find("AreaDibujo")).screenCorners(c);
    const engine::Vec2 a = c[0] + (c[2] - c[0]) * 0.3f, b = c[0] + (c[2] - c[0]) * 0.7f;
    engine::Input::current().queuePointer({PointerInput::Phase::Down, 0, a});
    app.step(1.0 / 120);
    int i = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(i % 240) / 120.f;
        engine::Input::current().queuePointer(
            {PointerInput::Phase::Move, 0, t < 1 ? a + (b - a) * t : b + (a - b) * (t - 1)});
        app.step(1.0 / 120);
        ++i;
    }
    engine::Input::current().queuePointer({PointerInput::Phase::Up, 0, a});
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
