// A chart rebuild as the diary and the reports do it: UpdateChart, then the
// frame that removes the old drawing and lays out the new one.
#include <benchmark/benchmark.h>

#include "charts/chart_builder.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/engine_systems.h"

namespace {

using ondrel::charts::ChartType;

// Replaces whatever the data held with a repeatable pattern, so runs are comparable: each series
// gets one value per category, from 0 to 10. Series 1 at category 2 gives (14 + 3) % 11 = 6.
void fill(ondrel::charts::SeriesData& data, int series, int categories) {
    data.series.clear();
    data.categories.clear();
    for (int c = 0; c < categories; ++c) data.categories.push_back(std::to_string(c + 1));
    for (int s = 0; s < series; ++s) {
        ondrel::charts::Series one;
        one.name = "Serie " + std::to_string(s + 1);
        for (int c = 0; c < categories; ++c) one.addData(static_cast<float>((c * 7 + s * 3) % 11));
        data.series.push_back(std::move(one));
    }
}

// The data is filled and one frame stepped before timing starts, so the first layout is not
// measured. The step stays inside the timed loop because UpdateChart alone leaves out the frame's
// share of the rebuild.
void BM_UpdateChart(benchmark::State& state, ChartType type, int series, int categories) {
    engine::Screen::setSize(1280, 720);
    engine::App app;
    engine::installEngineSystems(app);
    engine::Object& canvas = ondrel::kit::screenCanvas(app);
    auto parts = ondrel::charts::addChart(canvas, "Grafica", {0, 0, 1000, 560}, type);
    fill(parts.data, series, categories);
    app.step(1.0 / 60);
    for (auto _ : state) {
        parts.chart.UpdateChart();
        app.step(1.0 / 60);
    }
    // Read after the last step, and counts the whole app's objects, not just the chart's.
    state.counters["objects"] = static_cast<double>(app.objectCount());
}

BENCHMARK_CAPTURE(BM_UpdateChart, line_4x31, ChartType::LineChart, 4, 31)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UpdateChart, bar_5x28, ChartType::BarChart, 5, 28)->Unit(benchmark::kMillisecond);
// One category per series, so the four values are 0, 3, 6 and 9: the first is zero.
BENCHMARK_CAPTURE(BM_UpdateChart, pie_4, ChartType::PieChart, 4, 1)->Unit(benchmark::kMillisecond);

}  // namespace
