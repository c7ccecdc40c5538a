/*
 * Draws pies from a few small series and checks the result: the ring texture, the slices, the
 * labels with their leader lines, and the response to the pointer. Tests on ChartState set options
 * before drawing and then inspect the finished item. The PieChartBuilt tests go through BuiltChart
 * instead, to cover placement, rebuilding after a legend tap and the tooltip in a whole chart.
 * Expected positions are worked out here from angles counted clockwise from the top and from the
 * pie's size, so a change to those proportions must be carried into the expected numbers.
 */
#include "charts/pie_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "charts/chart_state_fixture.h"
#include "charts/legend_item.h"
#include "charts/pie_chart_item.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel::charts {
namespace {

using engine::Vec2;
using testing::ChartState;

constexpr float kDeg = 3.14159265f / 180;

// rectOf takes a mutable object, hence the cast; both helpers only read from the rect they get.
Vec2 positionOf(const engine::Object& o) { return engine::rectOf(const_cast<engine::Object&>(o)).anchoredPosition; }
Vec2 sizeOf(const engine::Object& o) { return engine::rectOf(const_cast<engine::Object&>(o)).size(); }

void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// The unit vector of a direction given clockwise from the top.
Vec2 clockwiseFromTop(float degrees) { return {std::sin(degrees * kDeg), std::cos(degrees * kDeg)}; }

// Adds one series per value, named A, B, C and so on, because a slice stands for a whole series.
// The call draws at once, so options must be set before it: {3, 1} gives slice A with three
// quarters and slice B with one.
PieChartItem& drawPie(ChartState<PieChart>& f, const std::vector<float>& values) {
    for (size_t k = 0; k < values.size(); ++k) f.series(std::string(1, static_cast<char>('A' + k)), {values[k]});
    return *f.draw().item;
}

TEST(PieChartSize, ThePieTakesNineTenthsOfTheSmallerSideAndTheRingTextureTwiceThatUpTo1000) {
    // The smaller side decides: 300 * 0.9 = 270 with a texture of 540, and 120 * 0.9 = 108 with
    // 216. For 650 the size is 585, whose double of 1170 is cut to 1000, so this is the case that
    // reaches the limit.
    struct Case {
        Vec2 plot;
        float size;
        int texture;
    } cases[] = {{{400, 300}, 270, 540}, {{700, 650}, 585, 1000}, {{120, 500}, 108, 216}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ChartState<PieChart> f(c.plot);
        PieChartItem& pie = drawPie(f, {1, 2});
        expectNear(pie.rectTransform->size(), {c.size, c.size});
        ASSERT_NE(pie.circleSprite, nullptr);
        EXPECT_EQ(pie.circleSprite->width(), c.texture);
        EXPECT_EQ(pie.circleSprite->height(), c.texture);
        for (auto& slice : pie.circleList) EXPECT_EQ(slice->texture, pie.circleSprite);  // one shared picture
    }
}

TEST(PieChartSize, TheRingTextureIsOpaqueWhiteExactlyBetweenTheInnerAndOuterRadius) {
    // Radii are fractions of 45 pixels, rounded down: 0.5 gives 22.5 and so 22, 0.3 gives 13.5 and
    // so 13. The last case is out of range on both sides and must act like outer 1 and inner 0.
    struct Case {
        float outer, inner;
        int outerRadius, innerRadius;
    } cases[] = {{1, 0, 45, 0}, {1, 0.5f, 45, 22}, {0.8f, 0.3f, 36, 13}, {1.5f, -1, 45, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "outer " << c.outer << " inner " << c.inner);
        ChartState<PieChart> f({50, 50});  // size 45: 90 pixels, centre 45
        f.options->plotOptions.pieChartOption.outerSize = c.outer;
        f.options->plotOptions.pieChartOption.innerSize = c.inner;
        const engine::Texture& tex = *drawPie(f, {1}).circleSprite;
        ASSERT_EQ(tex.width(), 90);
        int wrong = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 90; ++x) {
                // Squared whole-number distances keep the expected border exact, with no rounding
                // from a square root. Pixels exactly on either radius count as solid, so an inner
                // radius of 0 also fills the centre pixel.
                const int d2 = (x - 45) * (x - 45) + (y - 45) * (y - 45);
                const bool solid = d2 <= c.outerRadius * c.outerRadius && d2 >= c.innerRadius * c.innerRadius;
                // Rows follow one another with four bytes per pixel, so pixel (x, y) starts at (y
                // * 90 + x) * 4.
                const uint8_t* p = &tex.pixels()[(static_cast<size_t>(y) * 90 + x) * 4];
                // Transparent pixels must be white too; only their alpha differs. The whole
                // condition adds at most 1 per pixel, so a bad ring gives one failure with a count
                // instead of up to 8100 failures.
                wrong += p[0] != 255 || p[1] != 255 || p[2] != 255 || p[3] != (solid ? 255 : 0);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PieChartSlices, ThreeOneZeroZeroGivesThreeQuartersAQuarterAndTwoEmptySlices) {
    ChartState<PieChart> f({400, 300});
    f.options->label.enable = true;
    f.options->plotOptions.pieChartOption.itemDistance = 2;
    PieChartItem& pie = drawPie(f, {3, 1, 0, 0});
    ASSERT_EQ(pie.circleList.size(), 4u);
    // Slice A spans 0 to 270 degrees, so its middle is 135; B starts at 270 and spans 90, so its
    // middle is 315. The empty slices start where B ends, at 360, and have no width to move their
    // middle.
    struct Expect {
        float fill, turned, middle;  // middle: direction of the slice's middle, clockwise from the top
        const char* label;
        bool labelled;
    } expected[] = {{0.75f, 0, 135, "A: 75.00%", true},
                    {0.25f, 270, 315, "B: 25.00%", true},
                    {0, 360, 360, "C: 0.00%", false},
                    {0, 360, 360, "D: 0.00%", false}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const engine::Image& slice = *pie.circleList[k];
        // Empty slices stay active with a fill of 0; being inactive is kept for hidden entries, as
        // the next test shows.
        EXPECT_TRUE(slice.object().activeSelf());
        EXPECT_FLOAT_EQ(slice.fillAmount, expected[k].fill);
        // A positive z rotation turns counter-clockwise, so a clockwise start angle appears
        // negated.
        EXPECT_NEAR(slice.object().transform.localRotationZ, -expected[k].turned, 1e-3f);  // clockwise
        EXPECT_EQ(slice.color, f.options->paletteColor(static_cast<int>(k)));
        // itemDistance moves a slice out from the centre along its middle direction: for A, 2
        // units towards 135 degrees is about (1.41, -1.41).
        expectNear(positionOf(slice.object()), clockwiseFromTop(expected[k].middle) * 2);
        EXPECT_EQ(pie.labelList[k]->text, expected[k].label);
        EXPECT_EQ(pie.labelList[k]->object().activeSelf(), expected[k].labelled);
        EXPECT_EQ(pie.lineList[k]->object().activeSelf(), expected[k].labelled);
    }
    // Labels extend away from the pie: from their left end on the right side, their right end on the left.
    EXPECT_EQ(engine::rectOf(pie.labelList[0]->object()).pivot, (Vec2{0, 0.5f}));
    EXPECT_EQ(engine::rectOf(pie.labelList[1]->object()).pivot, (Vec2{1, 0.5f}));
}

// An entry can be hidden through its series (A) or through its value (B), and neither counts in
// the total. That leaves C 1, D 0 and E 1, so C and E each fill half and E starts at 180 degrees.
// Hidden entries keep their place in the lists, so list positions still match series positions.
TEST(PieChartSlices, HiddenEntriesGetAnInactiveSliceAndTheOthersCloseTheCircle) {
    ChartState<PieChart> f;
    f.series("A", {3}).show = false;
    f.series("B", {5});
    f.series("C", {1});
    f.series("D", {-4});  // becomes 0
    f.series("E", {1});
    f.data->series[1].data[0]->show = false;
    PieChartItem& pie = *f.draw().item;
    ASSERT_EQ(pie.circleList.size(), 5u);
    EXPECT_FALSE(pie.circleList[0]->object().activeSelf());
    EXPECT_FALSE(pie.circleList[1]->object().activeSelf());
    EXPECT_FLOAT_EQ(pie.circleList[2]->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(pie.circleList[4]->fillAmount, 0.5f);
    EXPECT_NEAR(pie.circleList[4]->object().transform.localRotationZ, -180, 1e-3f);
    // The negative value is replaced only in the pie's own entry. Writing 0 into the caller's Data
    // would change the source for later drawings.
    EXPECT_EQ(pie.dataList[3]->value, 0);
    EXPECT_EQ(f.data->series[3].data[0]->value, -4);  // the caller's value stays
}

TEST(PieChartLabels, OnlySlicesAboveOnePercentGetALabelAndALeaderLine) {
    // The two values add up to 100, so the small one is also its percentage. Exactly 1% must stay
    // without a label, which makes the limit a strict one.
    struct Case {
        float small;
        bool labelled;
    } cases[] = {{1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.small);
        ChartState<PieChart> f({600, 600});
        f.options->label.enable = true;
        PieChartItem& pie = drawPie(f, {c.small, 100 - c.small});
        EXPECT_EQ(pie.labelList[0]->object().activeSelf(), c.labelled);
        EXPECT_EQ(pie.lineList[0]->object().activeSelf(), c.labelled);
        EXPECT_TRUE(pie.labelList[1]->object().activeSelf());
    }
}

TEST(PieChartLabels, ALabelThatSticksOutShrinksThePieByTwiceTheOvershoot) {
    for (bool bestFit : {true, false}) {
        SCOPED_TRACE(bestFit);
        ChartState<PieChart> f({300, 300});  // size 270; the only label hangs below, 165 from the centre
        f.options->label.enable = true;
        f.options->label.bestFit = bestFit;
        f.options->plotOptions.dataColor = {engine::Color(0.1f, 0.2f, 0.3f, 1)};
        PieChartItem& pie = drawPie(f, {5});
        const engine::Object& label = pie.labelList[0]->object();
        // The radius is 135 and the label hangs from 165 below the centre, 16.8 high, so it ends
        // at 181.8. Half the plot is 150, which leaves 31.8 outside. Taking that off at both ends
        // gives 270 - 63.6 = 206.4.
        const float overshoot = 165 + 14 * 1.2f - 150;  // 31.8
        const float size = 270 - 2 * overshoot;
        // Only the item's rect depends on bestFit.
        expectNear(pie.rectTransform->size(), bestFit ? Vec2{size, size} : Vec2{270, 270});
        // The label circle and the pie's edge follow the reduced size either way; the
        // bottom-up pass puts the label half a distance further out.
        const float edge = size / 2, circle = edge + 15;
        expectNear(positionOf(label), {15, -circle});
        EXPECT_FLOAT_EQ(sizeOf(label).y, 14 * 1.2f);
        EXPECT_NEAR(sizeOf(label).x, pie.labelList[0]->preferredWidth(), 1e-3f);

        const engine::Object& line = pie.lineList[0]->object();  // from the pie's edge to the label
        // With the size reduced to 206.4, the line runs from (0, -103.2) to (15, -118.2). Its rect
        // is centred between them at (7.5, -110.7), is as long as their distance of about 21.2,
        // and is 3 thick.
        expectNear(positionOf(line), (Vec2{0, -edge} + Vec2{15, -circle}) / 2);
        EXPECT_NEAR(sizeOf(line).y, std::sqrt(15.f * 15 + 15 * 15), 1e-3f);
        EXPECT_FLOAT_EQ(sizeOf(line).x, 3);
        EXPECT_NEAR(line.transform.localRotationZ, -135, 1e-2f);  // its upward direction points down-right
        EXPECT_EQ(pie.lineList[0]->color, f.options->paletteColor(0));
    }
}

TEST(PieChartLabels, CollidingLabelsSlideDownTheLabelCircleAndEndHalfADistanceFurtherOut) {
    struct Case {
        const char* side;
        std::vector<float> values;
        // On the left the clockwise order runs upwards, so the later slice, 2, has the upper label
        // and slice 1 is pushed down.
        size_t top, below;  // the label left in place and the one pushed below it
        float sign;
    } cases[] = {{"right", {3, 3, 94}, 0, 1, 1}, {"left", {94, 3, 3}, 2, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        ChartState<PieChart> f({500, 500});
        f.options->label.enable = true;
        PieChartItem& pie = drawPie(f, c.values);
        // Taken from the drawn size rather than from the plot, so it still holds if a label made
        // the pie shrink.
        const float circle = pie.rectTransform->size().x / 2 + 15;
        const float h = 14 * 1.2f;
        const Vec2 top = positionOf(pie.labelList[c.top]->object());
        const Vec2 below = positionOf(pie.labelList[c.below]->object());
        const float topY = circle * clockwiseFromTop(c.sign > 0 ? 5.4f : 354.6f).y;
        // A label's height fixes its place on the circle: x is the root of circle² - y², then 15
        // further out. The pushed label sits exactly one label height lower and gets its x from
        // the new height, which is what makes it slide along the circle instead of dropping
        // straight down.
        expectNear(top, {c.sign * (std::sqrt(circle * circle - topY * topY) + 15), topY}, 1e-2f);
        expectNear(below, {c.sign * (std::sqrt(circle * circle - (topY - h) * (topY - h)) + 15), topY - h}, 1e-2f);
        // The line still starts at the pie's edge in the slice's middle direction.
        const engine::Object& line = pie.lineList[c.below]->object();
        // circle - 15 is the pie's radius. The angle is the slice's own middle, not the direction
        // of the moved label, so the line still points at the right slice.
        const Vec2 edge = clockwiseFromTop(c.sign > 0 ? 16.2f : 343.8f) * (circle - 15);
        expectNear(positionOf(line), (edge + below) / 2, 1e-2f);
    }
}

TEST(PieChartLabels, WithoutLeaderLinesNoLineShows) {
    ChartState<PieChart> f;
    f.options->label.enable = true;
    f.options->label.displayLine = false;
    PieChartItem& pie = drawPie(f, {1, 1});
    for (auto& line : pie.lineList) EXPECT_FALSE(line->object().activeSelf());
    for (auto& label : pie.labelList) EXPECT_TRUE(label->object().activeSelf());
}

TEST(PieChartEmpty, NothingButTheItemsSizeIsSetWhenThereIsNothingToShare) {
    // In each case the total is 0, so no fraction can be formed; negative values count as 0.
    struct Case {
        const char* what;
        std::vector<std::vector<float>> series;
    } cases[] = {{"all zero", {{0}, {0}, {0}, {0}}},
                 {"negative", {{-1}, {0}}},
                 {"no series", {}},
                 {"a series without values", {{}, {}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartState<PieChart> f({400, 300});
        f.options->label.enable = true;
        for (const auto& values : c.series) f.series("S", values);
        PieChartItem& pie = *f.draw().item;
        expectNear(pie.rectTransform->size(), {270, 270});
        EXPECT_TRUE(pie.circleList.empty());
        EXPECT_TRUE(pie.labelList.empty());
        EXPECT_EQ(pie.circleSprite, nullptr);
        // The entries are still collected, one per series even when a series has no values, though
        // no slices are made from them.
        EXPECT_EQ(pie.dataList.size(), c.series.size());
        engine::PointerEvent e;  // hovering over nothing is harmless
        pie.onPointerEnter(e);
        pie.update();
        pie.onPointerExit(e);
        EXPECT_EQ(pie.currCircle, -1);
    }
}

// With a size of 0, dividing by the size or by a length could give values that are not numbers,
// and these would spread through the rects. Slices and leader lines are checked at all four
// corners, labels by position.
TEST(PieChartEmpty, AZeroSizedPlotGivesAZeroPieWithFiniteRects) {
    ChartState<PieChart> f({0, 0});
    f.options->label.enable = true;
    PieChartItem& pie = drawPie(f, {3, 1});
    expectNear(pie.rectTransform->size(), {0, 0});
    for (auto* list : {&pie.circleList, &pie.lineList})
        for (auto& image : *list) {
            Vec2 c[4];
            engine::rectOf(image->object()).screenCorners(c);
            for (Vec2 p : c) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    for (auto& label : pie.labelList) {
        Vec2 p = positionOf(label->object());
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(PieChartHover, TheSliceUnderThePointerIsFoundClockwiseFromTheTop) {
    struct Case {
        const char* where;
        // With 3 and 1, slice 0 covers 0 to 270 degrees and slice 1 the rest. At 270 the pointer
        // is on the border, which belongs to the slice that starts there. With series 0 hidden, B
        // fills the circle but is still reported as 1, its place in the list.
        float degrees;
        bool firstHidden;
        int slice;
    } cases[] = {{"right", 90, false, 0},     {"left", 270, false, 1},  {"just past the top", 1, false, 0},
                 {"top left", 315, false, 1}, {"below", 180, false, 0}, {"right, series 0 hidden", 90, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ChartState<PieChart> f({400, 300});
        f.series("A", {3}).show = !c.firstHidden;
        f.series("B", {1});
        PieChartItem& pie = *f.draw().item;
        // The position is set directly and no events are sent, so this tests the lookup alone. A
        // distance of 60 is well inside the radius of 135.
        engine::Input::current().lastPointerPosition = pie.rectTransform->screenCenter() +
                                                       clockwiseFromTop(c.degrees) * 60;
        EXPECT_EQ(pie.FindCurrentCircle(), c.slice);
    }
}

TEST(PieChartHover, EnteringEnlargesTheSliceMovingSwapsItAndLeavingRestoresIt) {
    ChartState<PieChart> f({400, 300});
    ToolTip& tip = f.tooltip();
    PieChartItem& pie = drawPie(f, {3, 1});
    f.h.step();
    const Vec2 centre = pie.rectTransform->screenCenter();
    // The move is only queued; the step after it delivers the event and lets the pie update.
    auto moveTo = [&](Vec2 p) {
        engine::Input::current().queuePointer({engine::PointerInput::Phase::Move, 0, p});
        f.h.step();
    };
    auto scaleOf = [&](int k) { return pie.circleList[k]->object().transform.localScale; };

    moveTo(centre + Vec2{60, 0});
    EXPECT_EQ(pie.currCircle, 0);
    EXPECT_NEAR(scaleOf(0).x, 1.05f, 1e-6f);
    EXPECT_NEAR(scaleOf(0).y, 1.05f, 1e-6f);
    EXPECT_EQ(scaleOf(1), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(pie.itemImage->color.a, 0) << "no square lights up behind the pie";
    EXPECT_TRUE(tip.object().activeSelf());
    EXPECT_EQ(tip.tooltipText->text, "A: 75.00%");

    moveTo(centre + Vec2{-60, 0});
    EXPECT_EQ(pie.currCircle, 1);
    EXPECT_EQ(scaleOf(0), (engine::Vec3{1, 1, 1}));
    EXPECT_NEAR(scaleOf(1).x, 1.05f, 1e-6f);
    // The scale must be set, not multiplied: enlarging again on each move would give 1.05 * 1.05 =
    // 1.1025 here.
    moveTo(centre + Vec2{-60, 1});  // the same slice: nothing grows further
    EXPECT_NEAR(scaleOf(1).x, 1.05f, 1e-6f);

    EXPECT_EQ(tip.tooltipText->text, "B: 25.00%");
    const float half = pie.rectTransform->rect().w / 2;
    // Each offset is 121.5, inside the half width of 135, but the distance from the centre is
    // about 172. The pointer has therefore not left the item, and the pie itself must notice that
    // it is off the ring.
    moveTo(centre + Vec2{half, half} * 0.9f);  // in the pie's box, off the ring
    EXPECT_EQ(pie.currCircle, -1);
    EXPECT_FALSE(tip.object().activeSelf());
    moveTo(centre + Vec2{-60, 0});
    EXPECT_EQ(pie.currCircle, 1);

    // 140 is past the pie's half height of 135 but still inside the plot's 150, so this time the
    // pointer leaves the item.
    moveTo(centre + Vec2{0, 140});  // off the pie's box
    EXPECT_EQ(pie.currCircle, -1);
    EXPECT_EQ(scaleOf(1), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(pie.itemImage->color.a, 0);
    EXPECT_FALSE(tip.object().activeSelf());
}

// ---- built through the controller with the real templates ------------------

TEST(PieChartBuilt, ThePieSitsInTheMiddleOfThePlotWithItsLabelsAroundIt) {
    testing::BuiltChart f(ChartType::PieChart);
    f.options.label.enable = true;
    f.series("Alegría", {3});
    f.series("Tristeza", {1});
    f.series("Enojo", {0});
    f.series("Miedo", {0});
    PieChart& chart = f.draw<PieChart>();
    PieChartItem& pie = *chart.item;
    expectNear(pie.rectTransform->screenCenter(), chart.chartRect->screenCenter());
    EXPECT_EQ(pie.labelList[0]->text, "Alegría: 75.00%");
    EXPECT_EQ(pie.labelList[1]->text, "Tristeza: 25.00%");
    EXPECT_FALSE(pie.labelList[2]->object().activeSelf());
    // This includes the inactive labels of the two zero entries, so they too must be placed inside
    // the plot.
    for (auto& label : pie.labelList) {  // each label inside the plot
        Vec2 c[4];
        engine::rectOf(label->object()).screenCorners(c);
        for (Vec2 p : c) EXPECT_TRUE(engine::rectOf(chart.chartRect->object()).containsScreenPoint(p));
    }
}

TEST(PieChartBuilt, AfterTheLegendHidesTheFirstSeriesTheRemainingSliceStartsAtTheTop) {
    testing::BuiltChart f(ChartType::PieChart);
    f.series("A", {3});
    f.series("B", {1});
    PieChart& first = f.draw<PieChart>();
    // Copied before the tap, because the tap replaces the chart and the item it was measured from.
    const Vec2 right = first.item->rectTransform->screenCenter() + Vec2{60, 0};
    f.pointerAt(right);
    EXPECT_EQ(first.item->currCircle, 0);

    f.h.tapAt(engine::rectOf(first.legendList[0]->object()).screenCenter());
    EXPECT_FALSE(f.data.series[0].show);
    // The controller now holds a new chart, so it has to be fetched again; first must not be used
    // from here on.
    PieChart& rebuilt = *dynamic_cast<PieChart*>(f.chart.chart.get());
    f.pointerAt(right + Vec2{0, 1});
    // The remaining slice keeps index 1, as the hidden series still has its entry. It fills the
    // circle from the top, so the spot that was over A is now over B.
    EXPECT_EQ(rebuilt.item->currCircle, 1);
    EXPECT_NEAR(rebuilt.item->circleList[1]->object().transform.localScale.x, 1.05f, 1e-6f);
    EXPECT_FLOAT_EQ(rebuilt.item->circleList[1]->fillAmount, 1);
}

// The tooltip of a slice whose name already shows its share, at the pie's
// rim and near the chart's edges: one share, a box that holds its text, all
// inside the chart.
TEST(PieChartBuilt, TheTooltipShowsOneShareInABoxThatFitsItInsideTheChart) {
    testing::BuiltChart f(ChartType::PieChart);
    f.series("Alegría: 15 (48.4%)", {15});
    f.series("Tristeza: 16 (51.6%)", {16});
    PieChart& chart = f.draw<PieChart>();
    PieChartItem& pie = *chart.item;
    const Vec2 centre = pie.rectTransform->screenCenter();
    // At 95% of the radius the pointer is near the rim but still on the ring, even for the points
    // with 0.1 sideways, which lie about 95.5% out.
    const float r = pie.rectTransform->rect().w / 2 * 0.95f;
    // Gives left, bottom, right and top. Corners 0 and 2 are opposite each other, and taking the
    // smaller and larger values makes their order irrelevant.
    auto span = [](engine::Object& o) {
        Vec2 c[4];
        engine::rectOf(o).screenCorners(c);
        return std::array<float, 4>{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                    std::max(c[0].y, c[2].y)};
    };
    for (Vec2 at : {Vec2{0.1f, 1}, Vec2{-0.1f, 1}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0.1f, -1}}) {
        SCOPED_TRACE(::testing::PrintToString(at.x) + ", " + ::testing::PrintToString(at.y));
        f.pointerAt(centre + at * r);
        ToolTip& tip = *chart.tooltip;
        ASSERT_TRUE(tip.object().activeSelf());
        const std::string& text = tip.tooltipText->text;
        // The series name already contains a percent sign, so adding the share again would make
        // two.
        EXPECT_EQ(std::count(text.begin(), text.end(), '%'), 1) << text;
        EXPECT_GE(engine::rectOf(tip.tooltipText->object()).rect().w + 0.5f, tip.tooltipText->preferredWidth()) << text;
        const auto t = span(tip.object()), c = span(chart.object());
        EXPECT_GE(t[0], c[0] - 0.5f);
        EXPECT_GE(t[1], c[1] - 0.5f);
        EXPECT_LE(t[2], c[2] + 0.5f);
        EXPECT_LE(t[3], c[3] + 0.5f);
    }
}

}  // namespace
}  // namespace ondrel::charts
