// The chart developer screen: three charts from demo data, rebuilt by its button.
#include <gtest/gtest.h>

#include "charts/bar_chart.h"
#include "charts/chart.h"
#include "charts/chart_scenes.h"
#include "charts/line_chart.h"
#include "charts/pie_chart.h"
#include "core/widgets/ui_kit.h"
#include "engine/testing/harness.h"

namespace ondrel::charts {
namespace {

// Counts direct children only; each comparison adds 1 or 0.
int chartObjects(engine::Object& o) {
    int n = 0;
    for (const auto& child : o.children()) n += child->getComponent<ChartBase>() != nullptr;
    return n;
}

TEST(DevGraficas, ShowsABarALineAndAPieAndRebuildsThemFromNewData) {
    engine::Harness h;
    registerChartScenes(h.app());
    h.load(kDevGraficas);
    h.step();
    const char* names[] = {"GraficaBarras", "GraficaLineas", "GraficaPastel"};
    std::vector<float> before;
    for (const char* name : names) {
        // The controller lives on the named object, and the chart it draws is a child of that
        // object.
        Chart& c = *h.obj(name).getComponent<Chart>();
        ASSERT_TRUE(c.chart) << name;
        EXPECT_EQ(chartObjects(c.object()), 1) << name;
        // The first value of each chart is kept as a number, because regenerating replaces the
        // data it came from.
        before.push_back(c.seriesData->series.at(0).data.at(0)->value);
    }
    EXPECT_NE(dynamic_cast<BarChart*>(h.obj("GraficaBarras").getComponent<Chart>()->chart.get()), nullptr);
    EXPECT_NE(dynamic_cast<LineChart*>(h.obj("GraficaLineas").getComponent<Chart>()->chart.get()), nullptr);
    EXPECT_NE(dynamic_cast<PieChart*>(h.obj("GraficaPastel").getComponent<Chart>()->chart.get()), nullptr);

    h.advance(0.6);  // past the fade-in
    h.tap("BotonNuevosDatos");
    // The extra frame lets the replaced charts leave the tree before they are counted.
    h.step();
    int changed = 0;
    for (size_t i = 0; i < 3; ++i) {
        Chart& c = *h.obj(names[i]).getComponent<Chart>();
        EXPECT_EQ(chartObjects(c.object()), 1) << names[i];
        // A new random value may equal the old one, so one change among the three charts is
        // enough.
        changed += c.seriesData->series.at(0).data.at(0)->value != before[i];
    }
    EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace ondrel::charts
