/*
 * Checks line charts at two levels. The first tests draw a chart from ChartState with a range set
 * by hand, so points, segments, shade pixels and tooltip strings can be worked out on paper. The
 * last group builds the chart from the real templates and compares it with its own axis labels,
 * grid lines and pointer handling. In both, the options, range, categories and series that shape
 * the items must be set before draw, which creates the items the checks read. Plot coordinates
 * start at the lower left and grow upward.
 */
#include "charts/line_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "charts/chart_state_fixture.h"
#include "charts/horizontal_grid_line.h"
#include "charts/line_chart_item.h"
#include "charts/x_axis_item.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace ondrel::charts {
namespace {

using engine::Vec2;
using testing::ChartState;
using testing::inPlot;

// Reads the position in the same plot coordinates that ends returns, so the two compare directly.
// s is the series index, counting hidden series too.
Vec2 pointAt(const LineChartItem& item, size_t s) {
    return engine::rectOf(item.pointList[s]->object()).anchoredPosition;
}

// The segment's foot and head: the middles of its lower and upper edges.
std::pair<Vec2, Vec2> ends(const ChartState<LineChart>& f, const engine::Handle<engine::Image>& segment) {
    // Corners 0 and 3 bound the lower edge and 1 and 2 the upper one in the segment's own frame,
    // so the two middles remain the line's ends however far the segment is turned.
    Vec2 c[4];
    engine::rectOf(segment->object()).screenCorners(c);
    return {inPlot(f.plot(), (c[0] + c[3]) / 2), inPlot(f.plot(), (c[1] + c[2]) / 2)};
}

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(LineChartPoints, PointsSitAtTheMiddleOfEachCategoryAtTheirValuesHeight) {
    ChartState<LineChart> f({500, 200});
    f.options->plotOptions.lineChartOption.pointSize = 8;
    // Twenty units over a height of 200 give 10 per unit: -5 lands at 0, 0 at 50 and 15 at 200.
    // The ratio 0.25 states the same thing, 5 of the 20 units lying below zero.
    f.range(-5, 15, 0.25f);
    f.categories(5);
    f.series("A", {0, 5, 10, 15, -5});
    f.series("Oculta", {1, 1, 1, 1, 1}).show = false;
    LineChart& chart = f.draw();
    ASSERT_EQ(chart.itemList.size(), 5u);
    // Five categories share a width of 500, so each column is 100 wide with its middle at 50, 150
    // and so on.
    const float xs[] = {50, 150, 250, 350, 450}, ys[] = {50, 100, 150, 200, 0};
    for (int i = 0; i < 5; ++i) {
        const LineChartItem& item = *chart.itemList[i];
        // The hidden series still gets a point in each column, which keeps pointList indexed by
        // series.
        ASSERT_EQ(item.pointList.size(), 2u);
        expectNear(inPlot(f.plot(), engine::rectOf(item.pointList[0]->object()).screenCenter()), {xs[i], ys[i]});
        EXPECT_EQ(engine::rectOf(item.pointList[0]->object()).size(), (Vec2{8, 8}));
        EXPECT_EQ(item.pointList[0]->color, f.options->paletteColor(0));
        EXPECT_FALSE(item.pointList[1]->object().activeSelf());  // the hidden series' point
    }
}

TEST(LineChartSegments, EachSegmentRunsFromOnePointToTheNextAndPointsStayInFront) {
    ChartState<LineChart> f({400, 300});
    f.options->plotOptions.lineChartOption.lineWidth = 4;
    f.range(0, 10, 0);
    f.categories(4);
    // At 30 per unit A climbs from 60 to 240 while B falls from 270 to 30, so the first column
    // covers both slopes.
    f.series("A", {2, 8, 5, 5});
    f.series("B", {9, 1, 3, 7}).data[2]->show = false;
    LineChart& chart = f.draw();

    const LineChartItem& first = *chart.itemList[0];
    ASSERT_EQ(first.lineList.size(), 2u);
    for (size_t s = 0; s < 2; ++s) {  // foot on this point, head on the next, up to down and down to up
        auto [foot, head] = ends(f, first.lineList[s]);
        expectNear(foot, pointAt(first, s));
        expectNear(head, pointAt(*chart.itemList[1], s));
        // The width is the x size because a segment's length runs along its own y axis, from foot
        // to head.
        EXPECT_NEAR(engine::rectOf(first.lineList[s]->object()).size().x, 4, 1e-4f);
    }
    auto [foot, head] = ends(f, chart.itemList[2]->lineList[0]);  // a level segment
    expectNear(foot, pointAt(*chart.itemList[2], 0));
    expectNear(head, pointAt(*chart.itemList[3], 0));

    // A hidden value: its point is inactive, no segment leaves it, the one before still ends on it.
    EXPECT_FALSE(chart.itemList[2]->pointList[1]->object().activeSelf());
    // The one segment left belongs to series A. Unlike pointList, lineList has no entry for a
    // value without a segment, so its indexes can shift against the series.
    EXPECT_EQ(chart.itemList[2]->lineList.size(), 1u);
    expectNear(ends(f, chart.itemList[1]->lineList[1]).second, pointAt(*chart.itemList[2], 1));
    EXPECT_TRUE(chart.itemList[3]->lineList.empty());  // the last item makes none

    // Points of every item but the last lie above all segments so far, series 0 frontmost.
    const engine::Object& plot = f.plot().object();
    // A higher sibling index is drawn later and therefore lies in front.
    auto index = [](const engine::Handle<engine::Image>& i) { return i->object().siblingIndex(); };
    const LineChartItem& third = *chart.itemList[2];
    EXPECT_GT(index(third.pointList[0]), index(third.pointList[1]));
    EXPECT_GT(index(third.pointList[1]), index(third.lineList[0]));
    EXPECT_GT(index(third.pointList[1]), index(chart.itemList[1]->lineList[1]));
    const LineChartItem& last = *chart.itemList[3];
    EXPECT_LT(index(last.pointList[0]), index(third.lineList[0]));  // the last points stay below
    // Series 0 of the last column that has segments ends as the plot's very last child, in front
    // of everything else there.
    EXPECT_EQ(plot.child(plot.childCount() - 1), &third.pointList[0]->object());
}

TEST(LineChartSegments, ASingleCategoryHasPointsButNoSegmentAndNoShade) {
    ChartState<LineChart> f;
    f.options->plotOptions.lineChartOption.enableShade = true;
    f.range(0, 10, 0);
    f.categories(1);
    f.series("A", {3});
    LineChart& chart = f.draw();
    ASSERT_EQ(chart.itemList.size(), 1u);
    EXPECT_EQ(chart.itemList[0]->pointList.size(), 1u);
    EXPECT_TRUE(chart.itemList[0]->lineList.empty());
    ASSERT_EQ(chart.itemShadeList.size(), 1u);
    const engine::Texture& tex = *chart.itemShadeList[0]->texture;
    // The shade object still exists for one category, but its picture must be clear. Every seventh
    // pixel each way is sampled.
    for (int x = 0; x < tex.width(); x += 7)
        for (int y = 0; y < tex.height(); y += 7) ASSERT_EQ(tex.getPixel(x, y).a, 0) << x << "," << y;
}

TEST(LineChartShade, TheStripBetweenTheLineAndTheZeroLineIsFilledAboveAndBelowIt) {
    ChartState<LineChart> f({400, 100});  // 4 categories: points at x 50, 150, 250, 350
    f.options->plotOptions.lineChartOption.enableShade = true;
    f.range(-10, 10, 0.5f);  // the zero line at row 50
    f.categories(4);
    f.series("Hidden", {1, 1, 1, 1}).show = false;
    // Five rows per unit around row 50: 6 gives 50 + 30 = 80 and -4 gives 50 - 20 = 30.
    f.series("A", {6, 6, -4, -4});  // rows 80, 80, 30, 30
    f.series("B", {0, 0, 0, 0});
    LineChart& chart = f.draw();
    ASSERT_EQ(chart.itemShadeList.size(), 2u);  // none for the hidden series
    // Each shade went to the front of the plot's children, so the last series' shade is first.
    EXPECT_EQ(chart.itemShadeList[1]->object().siblingIndex(), 0);
    EXPECT_EQ(chart.itemShadeList[0]->object().siblingIndex(), 1);

    const engine::Texture& tex = *chart.itemShadeList[0]->texture;
    ASSERT_EQ(tex.width(), 400);
    ASSERT_EQ(tex.height(), 100);
    // Shades skip hidden series but colours do not: shade 0 belongs to series 1 and so takes
    // palette entry 1.
    const engine::Color colour = f.options->paletteColor(1);
    // Four bytes per pixel with alpha last, rows stored from the bottom up, so a row number equals
    // a plot height.
    auto alphaAt = [&](int x, int y) { return tex.pixels()[(static_cast<size_t>(y) * 400 + x) * 4 + 3]; };
    const uint8_t half = engine::Color::toByte(0.5f);
    // Column 100, row 60 lies between the zero line at 50 and the line at 80, so it must carry the
    // colour.
    const uint8_t* px = &tex.pixels()[(60 * 400 + 100) * 4];  // the series colour's r, g, b
    EXPECT_EQ(px[0], engine::Color::toByte(colour.r));
    EXPECT_EQ(px[1], engine::Color::toByte(colour.g));
    EXPECT_EQ(px[2], engine::Color::toByte(colour.b));
    // Probes keep a row or column clear of each edge, so rounding there cannot decide the result.
    // Between x 150 and 250 the line falls from row 80 to row 30: it is at row 55 at x 200 and
    // meets row 50 at x 210.
    struct Probe {
        int x, y;
        bool filled;
    } probes[] = {
        {100, 50, true}, {100, 79, true},  {100, 81, false}, {100, 49, false},  // above the zero line
        {300, 50, true}, {300, 40, true},  {300, 29, false}, {300, 51, false},  // below it
        {200, 55, true}, {200, 50, true},                                       // where the line crosses the zero line
        {49, 60, false}, {351, 35, false},                                      // outside the first and the last point
    };
    for (const Probe& p : probes) EXPECT_EQ(alphaAt(p.x, p.y), p.filled ? half : 0) << p.x << "," << p.y;
    // The expected byte in half rests on this default, which the test leaves unset. If the default
    // changes, this check points at the cause.
    EXPECT_EQ(f.options->plotOptions.lineChartOption.shadeTransparency, 0.5f);
}

TEST(LineChartToolTip, TheTooltipShowsTheBoldCategoryAndEveryShownValueInTheInvariantFormat) {
    // Three significant digits with trailing zeros kept, so 2 reads 2.00 and 0.07 reads 0.0700,
    // and a comma groups thousands. Several values lie outside the range 0 to 10 set below, since
    // the text must not depend on the range.
    struct Case {
        float value;
        const char* shown;
    } cases[] = {{150, "150"}, {12.5f, "12.5"},   {2, "2.00"},  {0.07f, "0.0700"}, {1000, "1,000"}, {-3, "-3.00"},
                 {0, "0.00"},  {0.625f, "0.625"}, {100, "100"}, {10, "10.0"},      {1, "1.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ChartState<LineChart> f;
        ToolTip& tip = f.tooltip();
        f.range(0, 10, 0);
        f.data->categories.push_back("12");
        f.series("Alegre", {c.value});
        LineChart& chart = f.draw();
        chart.itemList[0]->UpdateToolTip(true);
        // The value is followed by a space and then the unit. With no unit set the space remains,
        // so the expected string ends in one.
        EXPECT_EQ(tip.tooltipText->text, std::string("<b>12</b>\nAlegre: ") + c.shown + " ");
    }
}

// Counts read as counts: a stand-in just above the axis is no entry at all.
TEST(LineChartToolTip, WholeNumbersAreWrittenRounded) {
    ChartState<LineChart> f;
    ToolTip& tip = f.tooltip();
    // 0.07 rounds to 0 yet its row stays in the list, and 1000 keeps its thousands comma.
    f.options->toolTip.wholeNumbers = true;
    f.range(0, 10, 0);
    f.data->categories.push_back("12");
    f.series("Alegre", {2});
    f.series("Enojo", {0.07f});
    f.series("Miedo", {1000});
    f.draw().itemList[0]->UpdateToolTip(true);
    EXPECT_EQ(tip.tooltipText->text, "<b>12</b>\nAlegre: 2 \nEnojo: 0 \nMiedo: 1,000 ");
}

TEST(LineChartToolTip, HiddenAndClearSeriesAreLeftOutTheUnitFollowsEachValueAndTheBoxFitsTheText) {
    ChartState<LineChart> f;
    ToolTip& tip = f.tooltip();
    f.options->yAxis.unit = "veces";
    f.range(0, 10, 0);
    f.data->categories.push_back("Lunes");
    f.series("Alegre", {2});
    f.series("Triste", {3}).show = false;
    Series& own = f.series("Enojo", {4});
    own.data[0]->show = false;  // a value's own flag does not hide its line
    f.series("Miedo", {5});
    // Entry 3 is the colour of Miedo, the fourth series: the hidden Triste still uses up entry 1.
    f.options->plotOptions.dataColor.at(3).a = 0;  // drawn in a clear colour: not seen
    LineChart& chart = f.draw();
    LineChartItem& item = *chart.itemList[0];

    item.UpdateToolTip(true);
    EXPECT_TRUE(tip.object().activeSelf());
    EXPECT_EQ(tip.tooltipText->text, "<b>Lunes</b>\nAlegre: 2.00 veces\nEnojo: 4.00 veces");
    EXPECT_EQ(tip.tooltipText->plainText(), "Lunes\nAlegre: 2.00 veces\nEnojo: 4.00 veces");
    Vec2 size = engine::rectOf(tip.object()).size();
    // The box is the text's preferred size plus a margin of 16 across and 6 down.
    EXPECT_FLOAT_EQ(size.x, tip.tooltipText->preferredWidth() + 16);
    EXPECT_FLOAT_EQ(size.y, tip.tooltipText->preferredHeight() + 6);

    item.UpdateToolTip(false);
    EXPECT_FALSE(tip.object().activeSelf());
    EXPECT_EQ(tip.tooltipText->text, "<b>Lunes</b>\nAlegre: 2.00 veces\nEnojo: 4.00 veces");  // left as it was

    // The tooltip is already hidden here, so this proves that a show request cannot bring it back
    // while tooltips are disabled.
    f.options->toolTip.enable = false;
    item.UpdateToolTip(true);
    EXPECT_FALSE(tip.object().activeSelf());
}

TEST(LineChartPoints, EmptyOrDegenerateStateNeverPutsNaNIntoARect) {
    struct Case {
        const char* what;
        Vec2 plot;
        // The first case makes the value span zero, so scaling a value by it would divide by zero.
        // The second leaves no width or height to divide among the columns.
        float minRange, maxRange, zeroRatio;
    } cases[] = {
        {"range 0 to 0, zero ratio not a number", {400, 300}, 0, 0, std::nanf("")},
        {"zero-sized plot", {0, 0}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartState<LineChart> f(c.plot);
        f.options->plotOptions.lineChartOption.enableShade = true;
        f.range(c.minRange, c.maxRange, c.zeroRatio);
        f.categories(3);
        // The series has no values at all. The three items expected below come from the categories
        // alone.
        f.series("A", {});
        LineChart& chart = f.draw();
        ASSERT_EQ(chart.itemList.size(), 3u);
        for (auto& item : chart.itemList) {
            for (auto* list : {&item->pointList, &item->lineList})
                for (auto& image : *list) {
                    Vec2 corners[4];
                    engine::rectOf(image->object()).screenCorners(corners);
                    // isfinite rejects infinity as well as NaN, either of which a division by zero
                    // can produce.
                    for (Vec2 p : corners) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                }
        }
        EXPECT_EQ(chart.itemShadeList.size(), 1u);
    }
}

// ---- built through the controller with the real templates ------------------

TEST(LineChartBuilt, PointsLineUpWithTheirCategoryLabelAndTheGridLineOfTheirValue) {
    testing::BuiltChart f(ChartType::LineChart);
    f.categories({"1", "2", "3", "4"});
    f.series("Alegría", {2, 8, 4, 6});
    LineChart& chart = f.draw<LineChart>();
    ASSERT_EQ(chart.itemList.size(), 4u);
    ASSERT_EQ(chart.xAxisItemList.size(), 4u);
    const float values[] = {2, 8, 4, 6};
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 point = engine::rectOf(chart.itemList[i]->pointList[0]->object()).screenCenter();
        EXPECT_NEAR(point.x, engine::rectOf(chart.xAxisItemList[i]->object()).screenCenter().x, 0.01f);
        // Grid items run downward and start one step below the top, hence the minus one. With a
        // top of 10 and a step of 2, value 8 would give 1 - 1 = 0 and value 2 would give 4 - 1 =
        // 3. A value at the very top would give -1, which at() rejects with an exception.
        const int line = static_cast<int>(std::lround((chart.maxRange - values[i]) / chart.stepSize)) - 1;
        EXPECT_NEAR(point.y, engine::rectOf(chart.horizontalGridItemList.at(line)->line->object()).screenCenter().y,
                    0.01f);
    }
}

TEST(LineChartBuilt, HoveringAColumnShowsItsTooltipAndLeavingHidesIt) {
    testing::BuiltChart f(ChartType::LineChart);
    f.options.yAxis.unit = "veces";
    f.categories({"Lun", "Mar", "Mié"});
    f.series("Alegría", {1, 2.5f, 0});
    f.series("Miedo", {3, 150, 0.07f});
    LineChart& chart = f.draw<LineChart>();
    ToolTip& tip = *chart.tooltip;
    // The middle of the column, not of a point: the whole column reacts to the pointer.
    const Vec2 column = engine::rectOf(chart.itemList[1]->object()).screenCenter();
    f.pointerAt(column);
    EXPECT_TRUE(tip.object().activeSelf());
    EXPECT_EQ(tip.tooltipText->text, "<b>Mar</b>\nAlegría: 2.50 veces\nMiedo: 150 veces");
    EXPECT_EQ(chart.itemList[1]->itemImage->color, f.options.plotOptions.itemHighlightColor);
    // Moving straight to the next column must replace the text without leaving the chart first.
    f.pointerAt(engine::rectOf(chart.itemList[2]->object()).screenCenter());
    EXPECT_EQ(tip.tooltipText->text, "<b>Mié</b>\nAlegría: 0.00 veces\nMiedo: 0.0700 veces");
    // This spot lies outside the columns, so the tooltip has to go.
    f.pointerAt({2, 2});
    EXPECT_FALSE(tip.object().activeSelf());
}

TEST(LineChartBuilt, ShadesLieBehindThePlotAndCoverItPixelForUnit) {
    testing::BuiltChart f(ChartType::LineChart);
    f.options.plotOptions.lineChartOption.enableShade = true;
    f.categories({"1", "2", "3"});
    f.series("A", {1, 3, 2});
    f.series("B", {2, 1, 3});
    LineChart& chart = f.draw<LineChart>();
    ASSERT_EQ(chart.itemShadeList.size(), 2u);
    const Vec2 plot = chart.plotSize();
    for (auto& shade : chart.itemShadeList) {
        // One texel per plot unit, with the fraction of a unit cut off by the cast.
        EXPECT_EQ(shade->texture->width(), static_cast<int>(plot.x));
        EXPECT_EQ(shade->texture->height(), static_cast<int>(plot.y));
        EXPECT_EQ(engine::rectOf(shade->object()).size(), plot);
    }
    // Each shade is put behind the earlier ones, so the last series' shade ends as child 0.
    EXPECT_EQ(chart.chartRect->object().child(0), &chart.itemShadeList[1]->object());
}

}  // namespace
}  // namespace ondrel::charts
