// The chart controller on the real templates: rebuilds from scratch, one
// chart object at a time, and the legend's own click toggling a series.
#include "charts/chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/bar_chart.h"
#include "charts/chart_base.h"
#include "charts/chart_builder.h"
#include "charts/legend_item.h"
#include "charts/line_chart.h"
#include "charts/pie_chart.h"
#include "charts/tool_tip.h"
#include "charts/y_axis_item.h"
#include "core/widgets/ui_kit.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {
namespace {

using engine::Object;

// Runs a real controller on a screen canvas. Each test adds a chart with two categories, fills its
// series, and steps a frame to make the controller draw. Changes made before that first step are
// part of the first drawing; later ones need UpdateChart or a legend click.
class ChartControl : public ::testing::Test {
protected:
    ChartParts add(ChartType type) {
        ChartParts parts = addChart(canvas, "Grafica", {0, 0, 900, 500}, type);
        parts.data.categories.push_back("Lunes");
        parts.data.categories.push_back("Martes");
        return parts;
    }
    static void addSeries(SeriesData& data, const std::string& name, std::vector<float> values) {
        Series s;
        s.name = name;
        for (float v : values) s.addData(v);
        data.series.push_back(std::move(s));
    }
    // Chart objects under the controller's object.
    static std::vector<Object*> charts(Chart& c) {
        // Looks at direct children only and picks them by component, so other children of the
        // controller's object are not counted.
        std::vector<Object*> out;
        for (auto& ch : c.object().children())
            if (ch->getComponent<ChartBase>()) out.push_back(ch.get());
        return out;
    }
    // Labels come in list order, which the tests below expect to run from the highest value down.
    static std::vector<std::string> valueLabels(const ChartBase& c) {
        std::vector<std::string> out;
        for (auto& item : c.yAxisItemList) out.push_back(item->label->text);
        return out;
    }

    engine::Harness h;
    // Must stay below h: members are initialised in declaration order, and the canvas is created
    // in h's app.
    Object& canvas = kit::screenCanvas(h.app());
};

TEST_F(ChartControl, BuildsOnStartACopyOfTheTemplateOfItsType) {
    struct Case {
        ChartType type;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        bool (*isKind)(ChartBase*);
    } cases[] = {
        {ChartType::PieChart, [](ChartBase* c) { return dynamic_cast<PieChart*>(c) != nullptr; }},
        {ChartType::BarChart, [](ChartBase* c) { return dynamic_cast<BarChart*>(c) != nullptr; }},
        {ChartType::LineChart, [](ChartBase* c) { return dynamic_cast<LineChart*>(c) != nullptr; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        ChartParts parts = add(k.type);
        addSeries(parts.data, "Alegre", {3, 1});
        EXPECT_FALSE(parts.chart.chart);  // nothing before the first frame
        h.step();
        ChartBase* built = parts.chart.chart.get();
        ASSERT_NE(built, nullptr);
        EXPECT_TRUE(k.isKind(built));
        // The copy hangs under the controller's object and must be active, although the template
        // it came from is inactive.
        EXPECT_EQ(built->object().parent(), &parts.chart.object());
        EXPECT_TRUE(built->object().activeSelf());
        // The copy must point at the controller's own options and data, not at duplicates, so that
        // later edits reach the next rebuild.
        EXPECT_EQ(built->options.get(), &parts.options);
        EXPECT_EQ(built->seriesData.get(), &parts.data);
        EXPECT_EQ(built->controller.get(), &parts.chart);
        EXPECT_EQ(built->legendList.size(), 1u);
        // Removes this round's chart and lets a frame pass, so the next kind starts on an empty
        // canvas under the same name.
        parts.chart.object().destroy();
        h.step();
    }
}

TEST_F(ChartControl, EachRebuildReplacesTheChartAndClearRemovesIt) {
    ChartParts parts = add(ChartType::BarChart);
    addSeries(parts.data, "Alegre", {3, 1});
    h.step();
    // Two rebuilds within one frame: the first result is replaced before a frame has passed, and
    // only the second may survive.
    parts.chart.UpdateChart();
    parts.chart.UpdateChart();
    ChartBase* last = parts.chart.chart.get();
    h.step();
    ASSERT_EQ(charts(parts.chart).size(), 1u);
    EXPECT_EQ(charts(parts.chart)[0], &last->object());
    EXPECT_EQ(parts.chart.chart.get(), last);

    // The handle is empty at once, but the children are checked only after another frame.
    parts.chart.Clear();
    EXPECT_FALSE(parts.chart.chart);
    h.step();
    EXPECT_TRUE(charts(parts.chart).empty());
}

TEST_F(ChartControl, MissingOptionsOrDataLeaveTheCopyAsAuthored) {
    for (bool dropOptions : {true, false}) {
        SCOPED_TRACE(dropOptions ? "no options" : "no data");
        ChartParts parts = add(ChartType::LineChart);
        addSeries(parts.data, "Alegre", {3, 1});
        // The handle is dropped before the first step, because that is when the chart is drawn.
        if (dropOptions)
            parts.chart.options = nullptr;
        else
            parts.chart.seriesData = nullptr;
        h.step();
        ChartBase* built = parts.chart.chart.get();
        ASSERT_NE(built, nullptr);
        // The copy exists, but it has no plot area, legend or tooltip: nothing was laid out in it.
        EXPECT_FALSE(built->chartRect);
        EXPECT_TRUE(built->legendList.empty());
        EXPECT_FALSE(built->tooltip);
        parts.chart.object().destroy();
        h.step();
    }
}

TEST_F(ChartControl, LegendClickHidesAndShowsItsSeriesThroughARebuild) {
    ChartParts parts = add(ChartType::BarChart);
    addSeries(parts.data, "Alegre", {3, 8});
    h.step();
    ChartBase* before = parts.chart.chart.get();
    // A range of 0 to 8 in steps of 2 has four steps and so five labels, one for each end.
    EXPECT_EQ(valueLabels(*before), (std::vector<std::string>{"8", "6", "4", "2", "0"}));

    auto clickEntry = [&] {
        // The entry is looked up anew for every click, because each click rebuilds the chart and
        // replaces its legend. One kept from before would belong to the old chart.
        Object& entry = parts.chart.chart->legendList[0]->object();
        h.tapAt(engine::rectOf(entry).screenCenter());
    };
    clickEntry();
    EXPECT_FALSE(parts.data.series[0].show);
    ChartBase* hidden = parts.chart.chart.get();
    // before is compared only as an address; the chart it pointed to has been replaced and must
    // not be read.
    ASSERT_NE(hidden, before);
    EXPECT_EQ(charts(parts.chart).size(), 1u);
    // The only shown series hidden: the empty range with its one "0" label.
    EXPECT_EQ(valueLabels(*hidden), std::vector<std::string>{"0"});
    const auto& lg = parts.options.legend;
    // A hidden series keeps its legend entry, with text and icon dimmed, so that it can be clicked
    // back on.
    EXPECT_EQ(hidden->legendList[0]->text->color, lg.dimmedColor);
    EXPECT_EQ(hidden->legendList[0]->icon->color, lg.dimmedColor);

    clickEntry();
    EXPECT_TRUE(parts.data.series[0].show);
    EXPECT_EQ(valueLabels(*parts.chart.chart), (std::vector<std::string>{"8", "6", "4", "2", "0"}));
    // Showing the series again brings back its palette colour, which the dimming did not
    // overwrite.
    EXPECT_EQ(parts.chart.chart->legendList[0]->icon->color, parts.options.paletteColor(0));
}

TEST_F(ChartControl, AClearPaletteEntryKeepsTheSeriesInTheRangeAndTheLegend) {
    ChartParts parts = add(ChartType::LineChart);
    addSeries(parts.data, "Alegre", {30, 80});
    addSeries(parts.data, "Triste", {2, 1});
    // Clears only the alpha of the first series' colour; its show flag stays true.
    parts.options.plotOptions.dataColor[0].a = 0;
    h.step();
    ChartBase& c = *parts.chart.chart;
    // The second series peaks at 2, so a range up to 100 shows that the 80 was counted.
    EXPECT_FLOAT_EQ(c.maxRange, 100);
    ASSERT_EQ(c.legendList.size(), 2u);
    // The icon follows the palette into transparency, while the text keeps the normal font colour
    // and not the dimmed one of a hidden series.
    EXPECT_EQ(c.legendList[0]->icon->color.a, 0);
    EXPECT_EQ(c.legendList[0]->text->color, parts.options.legend.fontColor);
}

}  // namespace
}  // namespace ondrel::charts
