/*
 * Checks where bars end up on screen, what they are coloured and what happens with thin or missing
 * data. The first tests use ChartState, which takes the value range and zero ratio as given, so
 * expected positions can be worked out by hand. The later ones use BuiltChart, where the
 * controller builds the chart from real templates, and compare the bars with the grid lines and
 * axis labels of the same drawing. The last test also runs line and pie charts through the
 * degenerate cases.
 */
#include "charts/bar_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "charts/bar_chart_item.h"
#include "charts/chart_state_fixture.h"
#include "charts/horizontal_grid_line.h"
#include "charts/x_axis_item.h"
#include "engine/ui/image.h"

namespace ondrel::charts {
namespace {

using engine::Vec2;
using testing::ChartState;
using testing::inPlot;

engine::RectTransform& rectOfBar(const engine::Handle<engine::Image>& bar) { return engine::rectOf(bar->object()); }

// Lowest and highest screen y of a bar, relative to the plot's foot.
std::pair<float, float> verticalExtent(const ChartState<BarChart>& f, const engine::Handle<engine::Image>& bar) {
    // A bar below the zero line is mirrored, so its corner 0 is at the top; the minimum and
    // maximum over all four corners hold for both directions.
    Vec2 c[4];
    rectOfBar(bar).screenCorners(c);
    float lo = c[0].y, hi = c[0].y;
    for (Vec2 p : c) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    // The screen's origin as seen from the plot is the offset that turns a screen y into a height
    // above the plot's foot, so it is added to both ends.
    float foot = inPlot(f.plot(), {0, 0}).y;
    return {lo + foot, hi + foot};
}

TEST(BarChartSlot, TheSlotIsTheOptionOrLessWhereTheCategoryRowIsTooNarrow) {
    struct Case {
        int categories, series;
        float rowWidth, barWidth, slot;
    } cases[] = {
        {31, 2, 620, 10, 9},                                          // 620 / 31 / 2 x 0.9
        {5, 1, 500, 10, 10},                                          // 90 would be allowed
        {4, 3, 60, 10, 4.5f}, {2, 1, 400, 25, 25}, {3, 2, 0, 10, 0},  // a zero-width row
    };
    // The slot is the smaller of the option and row / categories / series x 0.9. For 4 categories
    // of 3 series on 60 that is 4.5, below the option of 10; for 2 categories of 1 series on 400
    // it is 180, so the option of 25 stands.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.categories << " categories, " << c.series << " series, row " << c.rowWidth);
        // The plot stays at least 1 wide in the zero-width case, so that only the category row is
        // degenerate there.
        ChartState<BarChart> f({std::max(c.rowWidth, 1.f), 300});
        // InitItems measures the row by xAxisRect when there is one and uses the plot's width only
        // as a fallback, so this is the width that decides the slot.
        f.chart->xAxisRect->sizeDelta = {c.rowWidth, 20};
        f.options->plotOptions.barChartOption.barWidth = c.barWidth;
        f.range(0, 10, 0);
        f.categories(c.categories);
        for (int s = 0; s < c.series; ++s)
            f.series(std::string(1, 'S').append(std::to_string(s)), std::vector<float>(c.categories, 5));
        BarChart& chart = f.draw();
        ASSERT_EQ(chart.itemList.size(), static_cast<size_t>(c.categories));
        BarChartItem& item = *chart.itemList[0];
        ASSERT_EQ(item.barList.size(), static_cast<size_t>(c.series));
        // A bar fills four fifths of its slot: a slot of 9 gives a bar 7.2 wide.
        EXPECT_NEAR(rectOfBar(item.barList[0]).size().x, c.slot * 0.8f, 1e-4f);
        if (c.series > 1) {  // a fifth of a slot between neighbouring bars
            Vec2 a[4], b[4];
            rectOfBar(item.barList[0]).screenCorners(a);
            rectOfBar(item.barList[1]).screenCorners(b);
            // From the right edge of the first bar to the left edge of the second; 1.8 for a slot
            // of 9.
            EXPECT_NEAR(b[0].x - a[3].x, c.slot * 0.2f, 1e-3f);
        }
        float middle = 0;  // the group is centred over its category
        // The mean of the bar centres is the middle of the group. With two bars in slots of 9 the
        // centres lie at -4.5 and 4.5 from the item's middle, which average to 0.
        for (auto& bar : item.barList) middle += rectOfBar(bar).screenCenter().x / static_cast<float>(c.series);
        EXPECT_NEAR(middle, engine::rectOf(item.object()).screenCenter().x, 1e-3f);
    }
}

TEST(BarChartBars, BarsStandOnTheZeroLineAndValuesBelowItHangDownward) {
    ChartState<BarChart> f({400, 300});
    f.range(-2, 8, 0.2f);  // the zero line 60 above the foot of the plot
    f.categories(3);
    // On a plot 300 high with a range of 10, one unit is 30. The 6 rises 180 from the zero line at
    // 60 and ends at 240, the -2 drops 60 to the foot, and the 0 has no height.
    f.series("A", {6, -2, 0});
    BarChart& chart = f.draw();
    ASSERT_EQ(chart.itemList.size(), 3u);

    auto up = verticalExtent(f, chart.itemList[0]->barList[0]);
    EXPECT_NEAR(up.first, 60, 1e-3f);
    EXPECT_NEAR(up.second, 240, 1e-3f);
    EXPECT_EQ(chart.itemList[0]->barList[0]->object().transform.localScale.y, 1);

    auto& down = chart.itemList[1]->barList[0];
    EXPECT_EQ(down->object().transform.localScale.y, -1);  // mirrored, with a positive height
    // The size stays positive because UpdateItem negates the height and leaves the direction to
    // the scale.
    EXPECT_NEAR(rectOfBar(down).size().y, 60, 1e-3f);
    auto hang = verticalExtent(f, down);
    EXPECT_NEAR(hang.first, 0, 1e-3f);
    EXPECT_NEAR(hang.second, 60, 1e-3f);

    EXPECT_NEAR(rectOfBar(chart.itemList[2]->barList[0]).size().y, 0, 1e-4f);
    // Each group is centred over its third of the plot.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(inPlot(f.plot(), rectOfBar(chart.itemList[i]->barList[0]).screenCenter()).x, (i + 0.5f) * 400 / 3,
                    1e-3f);
}

TEST(BarChartBars, ColoursComeFromThePaletteWithTheirAlphaAndHiddenThingsAreLeftOut) {
    ChartState<BarChart> f;
    f.options->plotOptions.dataColor = {engine::Color(1, 0, 0, 0), engine::Color(0, 1, 0, 1)};
    f.range(0, 10, 0);
    f.categories(2);
    f.series("Transparente", {1, 2});
    // The hidden series keeps its place in the numbering, so the third one asks the palette for
    // index 2. Counting only the shown bars would give it index 1 and turn it green.
    f.series("Oculta", {3, 4}).show = false;
    Series& third = f.series("Tercera", {5, 6});
    // Hides one value in the second category only; the first category still shows both of its
    // bars.
    third.data[1]->show = false;
    BarChart& chart = f.draw();

    BarChartItem& first = *chart.itemList[0];
    ASSERT_EQ(first.barList.size(), 2u);                            // the hidden series gets no bar at all
    EXPECT_EQ(first.barList[0]->color, engine::Color(1, 0, 0, 0));  // alpha 0 kept: drawn clear
    EXPECT_EQ(first.barList[1]->color, engine::Color(1, 0, 0, 0));  // series 2 wraps to palette entry 0
    EXPECT_TRUE(first.barList[1]->object().activeSelf());
    BarChartItem& second = *chart.itemList[1];
    // The bar of a hidden value stays in barList, unlike that of a hidden series, so the list's
    // length does not tell how many bars are visible. The line-up counts the active ones only.
    ASSERT_EQ(second.barList.size(), 2u);
    EXPECT_FALSE(second.barList[1]->object().activeSelf());  // a hidden value: an inactive bar
    // and the shown bar closes up, centred over its category
    EXPECT_NEAR(rectOfBar(second.barList[0]).screenCenter().x, engine::rectOf(second.object()).screenCenter().x, 1e-3f);
    // The hidden series has an entry too, because UpdateItem pairs dataList[k] with series[k] by
    // position; leaving one out would shift the colours and show flags of those after it.
    EXPECT_EQ(second.dataList.size(), 3u);  // every series has its entry
}

TEST(BarChartBars, ShortSeriesGetFilledInZerosAndTheItemsShareTheCallersValues) {
    ChartState<BarChart> f;
    f.range(0, 10, 0);
    f.categories(5);
    // Three values for five categories, so the items at 3 and 4 have nothing of their own to draw.
    Series& s = f.series("Corta", {4, 5, 6});
    BarChart& chart = f.draw();
    ASSERT_EQ(chart.itemList.size(), 5u);
    for (int i = 3; i < 5; ++i) {
        const BarChartItem& item = *chart.itemList[i];
        EXPECT_EQ(item.dataList[0]->name, "None");
        EXPECT_EQ(item.dataList[0]->value, 0);
        EXPECT_NEAR(rectOfBar(item.barList[0]).size().y, 0, 1e-4f);
    }
    EXPECT_EQ(s.data.size(), 3u);  // the series itself is not changed
    // The same object and not a copy: the item shares ownership of each value with the series.
    EXPECT_EQ(chart.itemList[1]->dataList[0].get(), s.data[1].get());
    EXPECT_EQ(chart.itemList[1]->category, "2");
    // Clearing the list drops only the series' share of the values, and the item's reference keeps
    // the 5 alive.
    s.data.clear();  // the caller refills its lists; the drawing keeps valid values
    EXPECT_EQ(chart.itemList[1]->dataList[0]->value, 5);
}

TEST(BarChartBars, EmptyOrDegenerateStateNeverPutsNaNIntoARect) {
    struct Case {
        const char* what;
        Vec2 plot;
        float minRange, maxRange, zeroRatio;
        int categories;
        bool withSeries;
    } cases[] = {
        {"range 0 to 0, zero ratio not a number", {400, 300}, 0, 0, std::nanf(""), 3, true},
        {"zero-sized plot", {0, 0}, 0, 1, 0, 3, true},
        {"no series", {400, 300}, 0, 1, 0, 2, false},
        {"no categories", {400, 300}, 0, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A zero ratio that is not a number is replaced by 0 in UpdateItem before it reaches the
        // zero line's anchors. Without series, slotWidth returns the option early and so never
        // divides by zero.
        ChartState<BarChart> f(c.plot);
        f.range(c.minRange, c.maxRange, c.zeroRatio);
        f.categories(c.categories);
        if (c.withSeries) f.series("A", {});
        BarChart& chart = f.draw();
        EXPECT_EQ(chart.itemList.size(), static_cast<size_t>(c.categories));
        for (auto& item : chart.itemList) {
            // The series has no values at all, yet each item gets one bar, standing for the
            // filled-in zero.
            EXPECT_EQ(item->barList.size(), c.withSeries ? 1u : 0u);
            EXPECT_TRUE(std::isfinite(item->zeroLine->anchorMin.y));
            for (auto& bar : item->barList) {
                Vec2 corners[4];
                rectOfBar(bar).screenCorners(corners);
                for (Vec2 p : corners) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            }
        }
    }
}

// ---- built through the controller with the real templates ------------------

float gridLineY(const BarChart& chart, float value) {
    // The grid items run from the top down, starting one step below the maximum. With a maximum of
    // 6 and a step of 1, the value 5 gives index 0 and the value 0 gives index 5. The maximum
    // itself would give -1, so this serves only values below it, and they should be multiples of
    // the step, since others round to the nearest line.
    const int index = static_cast<int>(std::lround((chart.maxRange - value) / chart.stepSize)) - 1;
    return engine::rectOf(chart.horizontalGridItemList.at(index)->line->object()).screenCenter().y;
}

TEST(BarChartBuilt, BarsStandOnTheZeroGridLineReachTheirValuesLineAndSitOverTheirCategory) {
    testing::BuiltChart f(ChartType::BarChart);
    f.categories({"Lun", "Mar", "Mié"});
    f.series("Alegría", {4, 2, 0});
    f.series("Tristeza", {1, 3, 5});
    BarChart& chart = f.draw<BarChart>();
    ASSERT_EQ(chart.itemList.size(), 3u);
    ASSERT_EQ(chart.xAxisItemList.size(), 3u);
    // Indexed by series and then category. The inner index matches barList because no series is
    // hidden here.
    const float values[2][3] = {{4, 2, 0}, {1, 3, 5}};
    for (size_t i = 0; i < 3; ++i) {
        const BarChartItem& item = *chart.itemList[i];
        ASSERT_EQ(item.barList.size(), 2u);
        for (size_t s = 0; s < 2; ++s) {
            Vec2 c[4];
            rectOfBar(item.barList[s]).screenCorners(c);
            // None of the values is negative, so no bar is mirrored: corner 0 is at the bottom and
            // corner 1 at the top. For a value of 0 both lie on the zero line.
            EXPECT_NEAR(c[0].y, gridLineY(chart, 0), 0.01f);
            EXPECT_NEAR(c[1].y, gridLineY(chart, values[s][i]), 0.01f);
        }
        const float groupMiddle =
            (rectOfBar(item.barList[0]).screenCenter().x + rectOfBar(item.barList[1]).screenCenter().x) / 2;
        // The axis labels are separate items from the bars, so this ties the two rows together and
        // would catch one drifting from the other.
        EXPECT_NEAR(groupMiddle, engine::rectOf(chart.xAxisItemList[i]->object()).screenCenter().x, 0.01f);
    }
}

TEST(BarChartBuilt, HoveringAGroupLightsItsBackgroundButShowsNoTooltip) {
    testing::BuiltChart f(ChartType::BarChart);
    f.categories({"Lun", "Mar"});
    f.series("Alegría", {4, 2});
    BarChart& chart = f.draw<BarChart>();
    ASSERT_NE(chart.tooltip.get(), nullptr);
    const BarChartItem& item = *chart.itemList[1];
    f.pointerAt(engine::rectOf(item.object()).screenCenter() + Vec2{0, 40});
    EXPECT_EQ(item.itemImage->color, f.options.plotOptions.itemHighlightColor);
    // BarChartItem overrides UpdateToolTip with an empty body, so the highlight is the only
    // response to the pointer.
    EXPECT_FALSE(chart.tooltip->object().activeSelf());
    EXPECT_EQ(chart.itemList[0]->itemImage->color.a, 0);
    // Moves the pointer off the group, which has to clear the highlight again.
    f.pointerAt({2, 2});
    EXPECT_EQ(item.itemImage->color.a, 0);
}

// Every rect of the drawing, with every corner a finite screen point.
void expectFiniteRects(const engine::Object& o) {
    // A failed ASSERT leaves only the current call, so the rest of that subtree is skipped while
    // the caller goes on with the siblings.
    if (auto* r = o.getComponent<engine::RectTransform>()) {
        Vec2 c[4];
        r->screenCorners(c);
        for (Vec2 p : c) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << o.name();
    }
    if (auto* image = o.getComponent<engine::Image>()) {
        // A fill amount that is not a number would not show in the corners, so it needs a check of
        // its own.
        ASSERT_TRUE(std::isfinite(image->fillAmount)) << o.name();
    }
    for (const auto& child : o.children()) expectFiniteRects(*child);
}

TEST(ChartKindsBuilt, EmptyOrDegenerateDataNeverCrashesAndNeverPutsNaNIntoARect) {
    enum class Case { NoSeries, SeriesWithoutValues, AllZero, OneValue, AllHidden, ZeroSizedChart };
    const Case scenarios[] = {Case::NoSeries, Case::SeriesWithoutValues, Case::AllZero,
                              Case::OneValue, Case::AllHidden,           Case::ZeroSizedChart};
    for (ChartType type : {ChartType::BarChart, ChartType::LineChart, ChartType::PieChart})
        for (Case d : scenarios) {
            SCOPED_TRACE(::testing::Message()
                         << "chart type " << static_cast<int>(type) << ", case " << static_cast<int>(d));
            testing::BuiltChart f(type, d == Case::ZeroSizedChart ? kit::Box{0, 0, 0, 0} : kit::Box{0, 0, 640, 420});
            // Labels and line shading are switched on so that their geometry goes through the same
            // cases as the rest.
            f.options.label.enable = true;
            f.options.plotOptions.lineChartOption.enableShade = true;
            f.categories({""});
            // NoSeries matches none of these conditions and keeps its single category without
            // data. ZeroSizedChart gets a real value, so only its size is degenerate.
            if (d == Case::SeriesWithoutValues) f.series("Vacía", {});
            if (d == Case::AllZero) f.series("A", {0}), f.series("B", {0});
            if (d == Case::OneValue || d == Case::ZeroSizedChart) f.series("A", {3});
            if (d == Case::AllHidden) f.series("A", {3}).show = false;
            f.h.step();
            ASSERT_NE(f.chart.chart.get(), nullptr);
            expectFiniteRects(f.chart.chart->object());
            f.chart.UpdateChart();  // a rebuild of the same data is as safe
            f.h.step();
            // Goes through the handle again instead of keeping a reference from before
            // UpdateChart, so the check holds even if the rebuild replaces the object.
            expectFiniteRects(f.chart.chart->object());
        }
}

}  // namespace
}  // namespace ondrel::charts
