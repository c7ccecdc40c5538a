// The literal-language screens: a frame of "Literalidad_CompletaLasExpresiones"
// while a line follows the pointer, a frame of
// "Literalidad_EntendiendoRefranes" while it glides and types a caption
// (logic and the draw list, no pixels), and each scene's load.
#include <benchmark/benchmark.h>

#include "activities/literal/completa_las_expresiones/expresion_control.h"
#include "activities/literal/completa_las_expresiones/scroll_control_completa_las_expresiones.h"
#include "activities/literal/entendiendo_refranes/scroll_control_entendiendo_refranes.h"
#include "activities/literal/literal_scenes.h"
#include "bench/bench_util.h"
#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/device/screen.h"
#include "engine/engine_systems.h"
#include "engine/frame/frame_builder.h"
#include "engine/input/input.h"

namespace {

// Each benchmark takes a fresh data directory before it creates its App, then sets the App up
// through prepare() and loads a scene by name. The two frame benchmarks put the scene's controller
// into the state to be measured by calling its methods directly, and time frame() from there. The
// load benchmark times loadSceneNow and one step instead. The fixed screen size and random seed
// keep runs comparable.
void prepare(engine::App& app) {
    engine::Screen::setSize(1280, 720);
    engine::Random::setGlobalSeed(3);
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    ondrel::registerLiteralScenes(app);
}

// With dibujar false only the step runs, so the difference between a benchmark's two arguments is
// the cost of the draw list. The list is emptied first so that each build starts from nothing.
void frame(engine::App& app, engine::DrawList& list, bool dibujar = true) {
    app.step(1.0 / 60);
    if (!dibujar) return;
    list = {};
    engine::buildFrame(app, list);
    benchmark::DoNotOptimize(list);
}

void BM_CompletaLineFollowsThePointer(benchmark::State& state) {
    bench::freshDataDir("literal-completa");
    engine::App app;
    prepare(app);
    app.loadSceneNow("Literalidad_CompletaLasExpresiones");
    app.stepFrames(2);
    auto* c = app.find("Paginas")->getComponent<ondrel::ScrollControlCompletaLasExpresiones>();
    // Calling down() directly starts the line without a pointer press having to hit the expression
    // on screen.
    c->controlDe(c->objetosIteracion[0].expresiones[0])->down();
    engine::DrawList list;
    float x = 300;
    for (auto _ : state) {
        // Sweeps x from 303 to 1002 in steps of 3, then restarts at 300, so the pointer moves on
        // every frame.
        x = x > 1000 ? 300 : x + 3;
        engine::Input::current().queuePointer({engine::PointerInput::Phase::Move, 0, {x, 360}});
        frame(app, list, state.range(0) == 1);
    }
    state.counters["objects"] = static_cast<double>(app.objectCount());
}
// 0: the frame's logic; 1: and its draw list.
BENCHMARK(BM_CompletaLineFollowsThePointer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The glide and the typing run out, so every iteration reloads the scene and brings it back to the
// same moment with the timer paused.
void BM_RefranesGlideWithTyping(benchmark::State& state) {
    bench::freshDataDir("literal-refranes");
    engine::App app;
    prepare(app);
    engine::DrawList list;
    for (auto _ : state) {
        state.PauseTiming();
        app.loadSceneNow("Literalidad_EntendiendoRefranes");
        app.stepFrames(2);
        auto* c =
            app.find("ScrollControlEntiendiendoRefranes")->getComponent<ondrel::ScrollControlEntiendiendoRefranes>();
        const auto& d = c->iteracionDatos1a6[0];
        // opcionCorrecta counts from 1 and boton from 0: option 1 is boton[0].
        c->Seleccionar1a6(*c->iteracionObjetos1a6[0].boton[static_cast<size_t>(d.opcionCorrecta - 1)]);
        app.advance(2.02);  // the glide starts; the next page's blank types at once
        const auto& o = c->iteracionObjetos1a6[1];
        c->startSequence(c->EscribirRespuestaCorrecta(o.textoDefinicion, c->iteracionDatos1a6[1].textoOpcion[0]));
        state.ResumeTiming();
        // Six steps of 1/60 cover 0.1 s of the glide; the reported time is for all six together.
        for (int f = 0; f < 6; ++f) frame(app, list, state.range(0) == 1);
    }
    state.counters["objects"] = static_cast<double>(app.objectCount());
    state.SetLabel("6 frames an iteration");
}
BENCHMARK(BM_RefranesGlideWithTyping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LiteralSceneLoad(benchmark::State& state) {
    static const char* kEscenas[] = {"Literalidad_EncuentraElEjemplo", "Literalidad_EntendiendoRefranes",
                                     "Literalidad_CompletaLasExpresiones"};
    bench::freshDataDir("literal-load");
    engine::App app;
    prepare(app);
    // The argument indexes kEscenas directly, so the DenseRange below must stay within its three
    // entries.
    const char* escena = kEscenas[state.range(0)];
    app.loadSceneNow(escena);  // clips and pictures read once
    for (auto _ : state) {
        app.loadSceneNow(escena);
        app.step(1.0 / 60);
    }
    state.SetLabel(escena);
}
BENCHMARK(BM_LiteralSceneLoad)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
