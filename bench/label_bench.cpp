// Labels: a frame of a screen with 200 labels (logic and the draw list,
// no pixels), and one parse of a 100 KB rich text with 10,000 tags.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/engine_systems.h"
#include "engine/frame/frame_builder.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

void BM_FrameWith200Labels(benchmark::State& state) {
    engine::Screen::setSize(1280, 720);
    engine::App app;
    engine::installEngineSystems(app);
    engine::Object& canvas = app.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    for (int i = 0; i < 200; ++i) {
        engine::Object& o = app.createObject("Etiqueta" + std::to_string(i), &canvas);
        auto& r = engine::rectOf(o);
        r.sizeDelta = {240, 60};
        r.anchoredPosition = {static_cast<float>(i % 5 * 250 - 500), static_cast<float>(i / 5 * 16 - 320)};
        auto& t = o.addComponent<engine::Text>();
        t.fontSize = 22;
        t.text = "¿Cómo se siente <color=#1E88E5>Ana</color> cuando su amiga <b>la escucha</b>? " + std::to_string(i);
    }
    engine::DrawList list;
    app.step(1.0 / 60);
    for (auto _ : state) {
        app.step(1.0 / 60);
        list = {};
        engine::buildFrame(app, list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_FrameWith200Labels)->Unit(benchmark::kMillisecond);

// 10,000 tags in 100 to 130 KB of text. 0: closed pairs; 1: colours and
// bold opened and never closed (deep nesting); 2: closed pairs, then lone
// '<' signs (20 KB) with no '>' anywhere after them; 3: links opened and
// never closed.
std::string longRichText(int kind) {
    std::string s;
    for (int i = 0; i < 2500; ++i) {
        if (kind == 1)
            s += "<color=#E65100>una <b>palabra <u>y <b>otra ";
        else if (kind == 3)
            s += "<link=\"ayuda\">una <link=\"mas\">palabra <b>y <b>otra ";
        else
            s += "<color=#E65100>palabra</color> y <b>otra</b> ";
    }
    if (kind == 2)
        while (s.size() < 130 * 1024) s += "2 < 3 ";
    return s;
}

void BM_ParseLongRichText(benchmark::State& state) {
    const std::string text = longRichText(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::parseRichText(text, engine::Color::white()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseLongRichText)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
