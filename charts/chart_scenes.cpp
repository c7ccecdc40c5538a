/*
 * Builds a developer screen with one chart card per row of a constant table and a button that
 * gives them all new random data. Each row passes through demoChart, which sets up the card, the
 * chart, its options and a data generator. Handles to the charts and generators are collected on
 * the way and end up in the button's callback.
 */
#include "charts/chart_scenes.h"

#include <vector>

#include "charts/chart_builder.h"
#include "charts/data_generator.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel::charts {
namespace {

using engine::Handle;
using engine::Object;

// One row of the screen: name becomes the chart object's name and the stem of its card's name,
// title is the text shown.
struct Demo {
    const char* name;
    const char* title;
    ChartType type;
    kit::Box box;
    DataGenerator::CategoryType categories;
    int series;
    float minValue, maxValue;
};

// Cards are 400 wide and their x positions 420 apart, which leaves 20 between neighbours.
constexpr Demo kDemos[] = {
    {"GraficaBarras",
     "Barras",
     ChartType::BarChart,
     {-420, 10, 400, 480},
     DataGenerator::CategoryType::Week_short,
     3,
     0,
     10},
    {"GraficaLineas", "Líneas", ChartType::LineChart, {0, 10, 400, 480}, DataGenerator::CategoryType::Month, 2, -2, 8},
    {"GraficaPastel", "Pastel", ChartType::PieChart, {420, 10, 400, 480}, DataGenerator::CategoryType::Week, 4, 1, 5},
};

// A white card with the chart on it, filled by a generator on creation.
DataGenerator& demoChart(Object& canvas, const Demo& d, std::vector<Handle<Chart>>& charts) {
    kit::image(canvas, std::string(d.name) + "Fondo", d.box, engine::Color::white()).raycastTarget = false;
    // The chart is 20 smaller than its card each way, so 400 by 480 becomes 380 by 460.
    ChartParts parts = addChart(canvas, d.name, {d.box.x, d.box.y, d.box.w - 20, d.box.h - 20}, d.type);
    parts.options.title.enableMainTitle = true;
    parts.options.title.mainTitle = d.title;
    parts.options.yAxis.title = "Valor";
    if (d.type == ChartType::PieChart) {
        parts.options.label.enable = true;
        parts.options.label.fontColor = engine::Color{0.2f, 0.2f, 0.2f, 1};
        parts.options.label.displayOutline = false;
        parts.options.plotOptions.pieChartOption.innerSize = 0.4f;
    }
    if (d.type == ChartType::LineChart) parts.options.plotOptions.lineChartOption.enableShade = true;
    // The generator sits on the chart's own object and writes into the same SeriesData that the
    // chart reads.
    auto& gen = parts.chart.object().addComponent<DataGenerator>();
    gen.seriesData = Handle<SeriesData>(&parts.data);
    gen.cateType = d.categories;
    gen.numberOfSeries = d.series;
    gen.seriesBaseName = "Serie";
    gen.minValue = d.minValue;
    gen.maxValue = d.maxValue;
    gen.generateOnCreation = true;
    charts.push_back(Handle<Chart>(&parts.chart));
    return gen;
}

void buildDevGraficas(engine::App& app) {
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", kit::color::fondo).raycastTarget = false;
    kit::label(canvas, "Titulo", "Gráficas de prueba", {0, 315, 1200, 60}, kit::titulo());
    std::vector<Handle<Chart>> charts;
    std::vector<Handle<DataGenerator>> generators;
    for (const Demo& d : kDemos) generators.push_back(Handle<DataGenerator>(&demoChart(canvas, d, charts)));
    // The handle lists are captured by value because the callback runs long after this function's
    // locals are gone.
    kit::textButton(canvas, "BotonNuevosDatos", "Nuevos datos", {0, -300, 320, 70}, [charts, generators] {
        // All data is regenerated before a chart is rebuilt, since UpdateChart draws from what the
        // series hold at that moment. A handle whose object is gone tests false and is skipped.
        for (const auto& g : generators)
            if (g) g->RegenerateRandomData();
        for (const auto& c : charts)
            if (c) c->UpdateChart();
    });
    kit::fader(app);
}

}  // namespace

void registerChartScenes(engine::App& app) { app.registerScene(kDevGraficas, buildDevGraficas); }

}  // namespace ondrel::charts
