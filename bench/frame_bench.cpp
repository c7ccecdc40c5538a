// A frame of a busy scene: 1,000 objects, 200 running sequences and 100
// pending delayed calls.
#include <benchmark/benchmark.h>

#include "engine/core/app.h"
#include "engine/engine_systems.h"

namespace {

// Builds one scene whose sequences never end, then times app.step on it, so the iterations measure
// a steady load. Tickers and sequences only bump counters, which leaves mostly the engine's own
// cost per frame.
struct Ticker : engine::Component {
    int ticks = 0;
    void update() override { ++ticks; }
};

engine::Sequence forever(int& counter) {
    for (;;) {
        ++counter;
        co_await engine::nextFrame();
    }
}

void BM_BusyFrame(benchmark::State& state) {
    engine::App app;
    if (state.range(0)) engine::installEngineSystems(app);
    int counter = 0;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 100; ++i) {
        auto& parent = app.createObject("grupo" + std::to_string(i));
        for (int j = 0; j < 9; ++j) app.createObject("hijo" + std::to_string(j), &parent);
        tickers.push_back(&parent.addComponent<Ticker>());
    }
    // The modulo gives each ticker two sequences: i = 0 and i = 100 both land on tickers[0].
    for (int i = 0; i < 200; ++i) tickers[static_cast<size_t>(i % 100)]->startSequence(forever(counter));
    // A delay of 1e9 is far beyond what steps of 1/60 add up to here, so these calls stay pending.
    for (int i = 0; i < 100; ++i) tickers[static_cast<size_t>(i)]->invoke("Luego", 1e9, [] {});
    // Untimed, so work done only on the first frame stays out of the result.
    app.step(1.0 / 60);
    for (auto _ : state) app.step(1.0 / 60);
    benchmark::DoNotOptimize(counter);
    state.counters["objects"] = static_cast<double>(app.objectCount());
    state.counters["sequences"] = static_cast<double>(app.runningSequenceCount());
    state.counters["invokes"] = static_cast<double>(app.pendingInvokeCount());
}
// 0: the core loop alone; 1: with UI routing, animation, audio and 2D boxes installed.
BENCHMARK(BM_BusyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
