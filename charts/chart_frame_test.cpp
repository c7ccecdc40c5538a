// The frame of a chart (titles, legend, axis titles, value labels, category
// labels, plot area, grid and threshold lines, tooltip), built through a
// Chart on the real frame templates, with a chart kind that draws no items.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/chart.h"
#include "charts/chart_base.h"
#include "charts/chart_helper.h"
#include "charts/chart_item.h"
#include "charts/chart_templates.h"
#include "charts/horizontal_grid_line.h"
#include "charts/legend_item.h"
#include "charts/tool_tip.h"
#include "charts/x_axis_item.h"
#include "charts/y_axis_item.h"
#include "core/widgets/ui_kit.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {
namespace {

using engine::Handle;
using engine::Object;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// A chart kind with the value axis and no items.
class ProbeChart : public ChartBase {
public:
    ENGINE_CLONEABLE(ProbeChart)
    void Init() override {
        // A pie has no value axis, so the range is left alone for it; the pie test then finds no
        // axis rects, labels or grid.
        if (!isPie()) InitValueRange();
    }
};

// An item of that chart: lights up and shows the tooltip.
class ProbeItem : public ChartItem {
public:
    Handle<ChartBase> parent;
    // Items reach the chart's options and tooltip through this link, so `parent` must be set
    // before the pointer touches the item; Tooltip::addItem does that.
    ChartBase* chartBase() const override { return parent.get(); }
    void UpdateToolTip(bool show) override { showTooltipObject(show); }
};

// Screen bounding box of a rect (turned rects included).
Rect box(const RectTransform& r) {
    Vec2 c[4];
    r.screenCorners(c);
    // After a turn no fixed corner is the leftmost or lowest, so the extremes are taken over all
    // four. A title turned by 90 degrees therefore reports its text height as w.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}
Rect box(const Object& o) { return box(*o.getComponent<RectTransform>()); }

// `what` goes into each message, since one failed box can print up to four lines that would
// otherwise look alike.
void expectBox(Rect actual, Rect expected, const std::string& what) {
    // An absolute tolerance in screen pixels: the expected edges are float sums such as 16.8 +
    // 19.2, which need not match the layout's own sums bit for bit.
    constexpr float kTol = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, kTol) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, kTol) << what << " y";
    EXPECT_NEAR(actual.w, expected.w, kTol) << what << " w";
    EXPECT_NEAR(actual.h, expected.h, kTol) << what << " h";
}

// Expected sizes come from the helper's own text measurement instead of fixed pixel counts, so
// they follow the font in use. The helper returns 0 for empty text, a size of 0 or less, or a font
// it can't get.
float width(const std::string& text, int fontSize) { return Helper::FindTextWidth("", fontSize, text); }

// Keeps the order of the list, which runs from the top of the axis down: the expected lists in the
// tests start with the largest value.
std::vector<std::string> labelTexts(const ChartBase& c) {
    std::vector<std::string> out;
    for (auto& item : c.yAxisItemList) out.push_back(item->label->text);
    return out;
}

// Every rect of the drawing has finite numbers.
bool allRectsFinite(Object& root) {
    bool ok = true;
    std::vector<RectTransform*> rects;
    root.getComponentsInChildren(rects, true);
    for (auto* r : rects) {
        Vec2 c[4];
        r->screenCorners(c);
        // isfinite rejects both infinities and NaN, so a division by a zero size or a zero range
        // shows up here even when it reaches only one corner.
        for (Vec2 p : c) ok = ok && std::isfinite(p.x) && std::isfinite(p.y);
    }
    return ok;
}

// Holds one chart object wired by hand the way addChart does it, but with ProbeChart as the
// template. A test calls fill, changes `options`, then calls build and reads the frame from the
// chart it returns. Options are not reset between builds of one test, so looping tests set the
// ones they vary on each pass.
class Frame : public ::testing::Test {
protected:
    Frame() {
        Object& o = h.app().createObject("Grafica", &canvas);
        // The box is centred on a 1280 x 720 screen: (1280 - 1000) / 2 = 140 and (720 - 560) / 2 =
        // 80, with y growing upward. The expected boxes in the tests start from these numbers.
        kit::place(o, {0, 0, 1000, 560});  // screen x 140..1140, y 80..640
        options = &o.addComponent<Options>();
        data = &o.addComponent<SeriesData>();
        chart = &o.addComponent<Chart>();
        chart->options = Handle<Options>(options);
        chart->seriesData = Handle<SeriesData>(data);
        chart->chartType = ChartType::BarChart;
        Object& holder = h.app().createObject("Plantillas", &o);
        // The templates are sources to build from, not part of the picture, so their holder stays
        // inactive, as in addChart.
        holder.setActive(false);
        Object& tpl = h.app().createObject("Probe", &holder);
        tpl.setActive(false);
        engine::rectOf(tpl).stretch();
        addFrameTemplates(tpl.addComponent<ProbeChart>(), holder);
        // All three kinds share the one template, so a test may switch chartType and still get a
        // ProbeChart.
        chart->pieChartTemplate = chart->barChartTemplate = chart->lineChartTemplate = Handle<Object>(&tpl);
        host = &o;
    }

    // Replaces all series and categories. The category count is separate from the number of
    // values, so a test can ask for values without categories. A series past the end of `names` is
    // called "Serie 1", "Serie 2" and so on by its position.
    void fill(const std::vector<std::vector<float>>& values, int categories,
              const std::vector<std::string>& names = {}) {
        // The series are made anew, so a `show` flag cleared by an earlier pass does not carry
        // over.
        data->series.clear();
        data->categories.clear();
        for (size_t s = 0; s < values.size(); ++s) {
            Series one;
            one.name = s < names.size() ? names[s] : "Serie " + std::to_string(s + 1);
            for (float v : values[s]) one.addData(v);
            data->series.push_back(std::move(one));
        }
        // Category names count from 1; the thinning test turns them back into indexes by
        // subtracting 1.
        for (int c = 0; c < categories; ++c) data->categories.push_back(std::to_string(c + 1));
    }

    // Chart::start draws only on the first frame, so later changes to data or options need the
    // explicit UpdateChart. The step then runs one frame before anything is measured. Take the
    // returned reference afresh after each build.
    ChartBase& build() {
        chart->UpdateChart();
        h.step();
        return *chart->chart;
    }

    // The plot area's edges once the frame is built.
    Rect plot(ChartBase& c) { return box(*c.chartRect); }

    // Must stay ahead of `canvas`, whose initializer calls h.app(): members are initialized in the
    // order they are declared. It is also destroyed after them.
    engine::Harness h;
    Object& canvas = kit::screenCanvas(h.app());
    Object* host = nullptr;
    Options* options = nullptr;
    SeriesData* data = nullptr;
    Chart* chart = nullptr;
};

// ---- layout of the frame --------------------------------------------------------

TEST_F(Frame, DefaultsLayALegendRowTheValueColumnAndTheCategoryRow) {
    // The largest value is 8, which gives the labels 8 down to 0. Each is one character, so the
    // value column below is one digit wide.
    fill({{1, 8, 3, 4, 5}, {2, 2, 2, 2, 2}, {0, 1, 0, 1, 0}, {6, 5, 4, 3, 2}}, 5);
    ChartBase& c = build();

    // No titles: the only title is the y-axis one, turned to read upward.
    std::vector<engine::Text*> texts;
    c.object().getComponentsInChildren(texts);
    // "Main Title" is the default text, the one the next test finds once the title is enabled, so
    // its absence shows that no main title was built.
    for (auto* t : texts) EXPECT_NE(t->text, "Main Title");
    // An ASSERT, because the loop below indexes the list and would read past its end if entries
    // were missing.
    ASSERT_EQ(c.legendList.size(), 4u);

    // Legend row along the bottom, 14 x 1.5 high, one entry per series.
    Object& legendBox = *c.legendRect->object().parent()->parent();
    expectBox(box(legendBox), {140, 80, 1000, 21}, "legend");
    for (size_t k = 0; k < 4; ++k) {
        Vec2 size = engine::rectOf(c.legendList[k]->object()).size();
        // The entry's text starts with a space, which counts in the measured width.
        EXPECT_NEAR(size.x, width(" Serie " + std::to_string(k + 1), 14) + 28, 0.01f);
        EXPECT_NEAR(size.y, 21, 0.01f);
    }

    // Margins: y title (16.8), the value column, half a font size of gap.
    const float column = width("0", 12) + 6;
    // The bottom margin is the legend row plus the category row, 21 + 19.2 = 40.2. The plot
    // therefore starts at y 120.2 and is 519.8 high.
    const float left = 16.8f + column + 6, bottom = 21 + 19.2f;
    expectBox(plot(c), {140 + left, 80 + bottom, 1000 - left, 560 - bottom}, "plot");
    // The rows and the plot tile the chart: the category row has the plot's left edge and width
    // and starts at 80 + 21 = 101, while the value column has the plot's foot and height and
    // starts at 140 + 16.8 = 156.8.
    expectBox(box(*c.xAxisRect), {140 + left, 101, 1000 - left, 19.2f}, "category row");
    expectBox(box(*c.yAxisRect), {156.8f, 80 + bottom, column, 560 - bottom}, "value column");

    Object* yTitle = nullptr;
    for (auto* t : texts)
        if (t->text == "Title") yTitle = &t->object();
    ASSERT_NE(yTitle, nullptr);
    EXPECT_FLOAT_EQ(yTitle->transform.localRotationZ, 90);
    Rect yt = box(*yTitle);
    EXPECT_NEAR(yt.x, 140, 0.01f);
    EXPECT_NEAR(yt.w, 16.8f, 0.01f);
    // The title is centred over the height left above the legend, before the category row is taken
    // off: 101 + 539 / 2 = 370.5. The middle of the finished plot is higher, at 120.2 + 519.8 / 2
    // = 380.1.
    EXPECT_NEAR(yt.y + yt.h / 2, 80 + 21 + (560 - 21) / 2.f, 0.01f);  // centred between the margins of its time
}

TEST_F(Frame, TitlesTakeTheTopAndTheXTitleShortensTheValueColumn) {
    fill({{3, 4}}, 2);
    options->title.enableMainTitle = true;
    options->title.enableSubTitle = true;
    options->xAxis.enableTitle = true;
    options->xAxis.title = "Día del mes";
    ChartBase& c = build();

    // Looks a label up by its text and throws when there is none, so a missing title fails the
    // test with its name instead of going on with a null pointer.
    auto titled = [&](const std::string& text) -> Object& {
        std::vector<engine::Text*> texts;
        c.object().getComponentsInChildren(texts);
        for (auto* t : texts)
            if (t->text == text) return t->object();
        throw std::runtime_error("no label " + text);
    };
    // A title's box leaves room for its drawn size's rounding to a whole pixel.
    auto title = [](const std::string& text, int size) { return width(text, size) * ChartBase::kTitleRoom; };
    // The titles stack down from the chart's top edge at 640: 21.6 for the main one, then 14.4 for
    // the subtitle, which ends 36 below the top. Both are centred on the whole chart, 140 to 1140,
    // not on the plot.
    expectBox(box(titled("Main Title")),
              {640 - title("Main Title", 18) / 2, 640 - 21.6f, title("Main Title", 18), 21.6f}, "main title");
    expectBox(box(titled("Sub Title")), {640 - title("Sub Title", 12) / 2, 640 - 36, title("Sub Title", 12), 14.4f},
              "subtitle");

    const float left = 16.8f + width("0", 12) + 12;
    Rect xt = box(titled("Día del mes"));
    EXPECT_NEAR(xt.y, 101, 0.01f);  // on the legend row
    EXPECT_NEAR(xt.h, 16.8f, 0.01f);
    // The plot runs from 140 + left to 1140, so its middle is 640 + left / 2.
    EXPECT_NEAR(xt.x + xt.w / 2, 640 + left / 2, 0.01f);  // centred under the plot

    // Plot area and value column cover the same height.
    Rect p = plot(c), column = box(*c.yAxisRect);
    // Legend, x title and category row add up below the plot: 80 + 21 + 16.8 + 19.2 = 137. With
    // the top at 640 - 36 = 604 the plot is 467 high, and the value column has to match it or the
    // labels would drift off their grid lines.
    EXPECT_NEAR(p.y, 80 + 21 + 16.8f + 19.2f, 0.01f);
    EXPECT_NEAR(p.y + p.h, 640 - 36, 0.01f);
    EXPECT_NEAR(column.y, p.y, 0.01f);
    EXPECT_NEAR(column.h, p.h, 0.01f);
}

TEST_F(Frame, VerticalLegendIsAsWideAsTheNameWithMostCodePoints) {
    // Code points 7, 7, 8, 8: the first 8 wins; the widest in units and the
    // longest in bytes ("Alegría") do not.
    fill({{1}, {2}, {3}, {4}}, 1, {"WWWWWWW", "Alegría", "abcdefgh", "ijklmnoW"});
    options->legend.setVertical = true;
    options->title.enableMainTitle = true;
    ChartBase& c = build();

    const float w = width("abcdefgh", 14) + 42;
    Object& legendBox = *c.legendRect->object().parent()->parent();
    // The main title takes its 21.6 across the full width first; the legend column gets the height
    // that is left, against the right edge.
    expectBox(box(legendBox), {1140 - w, 80, w, 560 - 21.6f}, "legend column");
    Rect p = plot(c);
    EXPECT_NEAR(p.x + p.w, 1140 - w, 0.01f);
    EXPECT_NEAR(p.y, 80 + 19.2f, 0.01f);  // no legend row at the bottom
}

TEST_F(Frame, LegendEntriesShowTheirSeriesStateAndColours) {
    fill({{1}, {2}, {3}}, 1);
    // A hidden series keeps its legend entry, with icon and text both dimmed.
    data->series[1].show = false;
    options->plotOptions.dataColor[0].a = 0;  // drawn invisible, still in the legend
    options->legend.backgroundColor = {0.1f, 0.2f, 0.3f, 0.4f};
    options->legend.highlightColor = {0.9f, 0.8f, 0.7f, 1};
    ChartBase& c = build();

    ASSERT_EQ(c.legendList.size(), 3u);
    const auto& lg = options->legend;
    struct Expect {
        engine::Color icon, text;
    } expected[] = {{options->paletteColor(0), lg.fontColor},
                    {lg.dimmedColor, lg.dimmedColor},
                    {options->paletteColor(2), lg.fontColor}};
    for (int k = 0; k < 3; ++k) {
        LegendItem& e = *c.legendList[k];
        // The index is the position among all series, hidden ones included.
        EXPECT_EQ(e.linkedIndex, k);
        EXPECT_EQ(e.icon->color, expected[k].icon) << k;
        EXPECT_EQ(e.text->color, expected[k].text) << k;
        EXPECT_EQ(e.text->text, " Serie " + std::to_string(k + 1));
        EXPECT_EQ(e.icon->rect().size(), (Vec2{10.5f, 10.5f}));
        EXPECT_EQ(e.button->colors.normalColor, lg.backgroundColor);
        EXPECT_EQ(e.button->colors.highlightedColor, lg.highlightColor);
    }
    // Pins down that the first row's expected colour really is the invisible one. Were
    // paletteColor(0) to ignore dataColor[0], the comparison in the loop could still pass.
    EXPECT_EQ(c.legendList[0]->icon->color.a, 0);
}

// ---- category labels ------------------------------------------------------------

TEST_F(Frame, LongCategoryLabelsTurnUnlessForcedFlat) {
    const std::string longName = "Una categoría con un nombre larguísimo de verdad";
    // `useLong` and `turned` are separate on purpose: the forced case still counts as a long label
    // but stays flat.
    struct Case {
        std::string name;
        bool force;
        bool useLong, turned;
    } cases[] = {{longName, false, true, true}, {longName, true, true, false}, {"Lun", false, false, false}};
    for (const Case& k : cases) {
        // Refilling restores the plain numbers, so each pass has just one changed name, in the
        // middle of the row.
        fill({{1, 2, 3, 4, 5}}, 5);
        data->categories[2] = k.name;
        options->xAxis.forceHorizontalLabel = k.force;
        ChartBase& c = build();
        SCOPED_TRACE(k.name + (k.force ? " forced" : ""));

        const float b = width(k.name, 12);
        EXPECT_EQ(c.useLongLabel, k.useLong);
        // Turned labels need height for their length, so the row grows with the widest name; flat
        // ones keep the fixed 19.2.
        EXPECT_NEAR(c.xAxisRect->size().y, k.turned ? b * 0.75f + 12 : 19.2f, 0.01f);
        ASSERT_EQ(c.xAxisItemList.size(), 5u);
        Rect row = box(*c.xAxisRect);
        for (int i = 0; i < 5; ++i) {
            XAxisItem& item = *c.xAxisItemList[i];
            RectTransform& label = item.label->rect();
            // One long name turns all five labels, the short ones too.
            EXPECT_FLOAT_EQ(item.label->object().transform.localRotationZ, k.turned ? 45.f : 0.f);
            // A turned label is held by the middle of its right end, so the text ends at the tick;
            // a flat one is held by the middle of its top edge.
            EXPECT_EQ(label.pivot, k.turned ? (Vec2{1, 0.5f}) : (Vec2{0.5f, 1}));
            // The label hangs from the tick's end, in the middle of its category.
            Vec2 pivot = label.localToScreen().apply({0, 0});
            EXPECT_NEAR(pivot.x, row.x + (i + 0.5f) * row.w / 5, 0.01f);
            // The 6 is the tick's length, so the label starts where the tick stops.
            EXPECT_NEAR(pivot.y, row.y + row.h - 6, 0.01f);
        }
    }
}

TEST_F(Frame, CategoryLabelsThinOutAndStayOverTheirCategories) {
    // The value column is the label "0" and its gaps: a row exactly `row` wide.
    options->legend.enable = false;
    options->yAxis.enableTitle = false;
    // With the y title off, the left margin is only the column (label plus 6) and the gap of 6.
    // Adding it to the wanted row width below gives the row exactly that width.
    const float left = width("0", 12) + 12;
    struct Case {
        // `skip` is the number of categories left out after each labelled one: 3 over 9 categories
        // labels 0, 4 and 8. With -1 the chart picks the spacing from the room per category: 600 /
        // 6 = 100 leaves all labels in, 310 / 31 = 10 drops every second one.
        int skip, categories;
        float row;
        std::vector<int> labelled;
    } cases[] = {
        {1, 7, 700, {0, 2, 4, 6}},
        {0, 5, 700, {0, 1, 2, 3, 4}},
        {3, 9, 700, {0, 4, 8}},
        {-1, 31, 310, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}},  // per 10: two of 15 units
        {-1, 6, 600, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("skip " + std::to_string(k.skip) + ", " + std::to_string(k.categories) + " categories");
        // All values are 0, which leaves "0" as the only value label and keeps the column at the
        // width that `left` assumes.
        fill({std::vector<float>(k.categories, 0.f)}, k.categories);
        options->xAxis.manuallySkip = k.skip;
        engine::rectOf(*host).setSize({k.row + left, 300});
        ChartBase& c = build();
        // The positions below are worked out from k.row, so they mean nothing unless the row came
        // out at that width.
        ASSERT_NEAR(c.xAxisRect->size().x, k.row, 0.01f);

        std::vector<int> labelled;
        const float per = k.row / k.categories;
        Rect row = box(*c.xAxisRect);
        for (auto& item : c.xAxisItemList) {
            int i = std::stoi(item->label->text) - 1;
            labelled.push_back(i);
            Rect cell = box(item->object());
            // A labelled cell stays one category wide over its own category instead of spreading
            // across the skipped ones. With 9 categories on 700, label "5" has i = 4 and starts at
            // 4 * 77.78 = 311.1.
            EXPECT_NEAR(cell.x, row.x + i * per, 0.01f) << i;
            EXPECT_NEAR(cell.w, per, 0.01f) << i;
            EXPECT_FALSE(item->tickCenter->object().activeSelf());
            EXPECT_TRUE(item->tickLeft->object().activeSelf());
            EXPECT_EQ(item->tickRight->rect().size(), (Vec2{2, 6}));
            EXPECT_EQ(item->tickRight->color, options->xAxis.tickColor);
        }
        EXPECT_EQ(labelled, k.labelled);
    }
}

// ---- value axis -----------------------------------------------------------------

TEST_F(Frame, ValueAxisRangeStepsFormatAndLabels) {
    // The rows follow Helper::FindRange with a smallest value of 0. For 750 the divisor is 4 and
    // the raw step 187.5, which rounds to 200; ceil(3.75) = 4, plus one step of headroom, ends the
    // range at 1000. For 2.5 the raw step 0.625 is below 1 and is cut to 0.6; ceil(4.17) = 5 gives
    // 6 steps and an end of 3.6.
    struct Case {
        float max;
        float step, maxRange;
        int steps;
        // The decimals follow the step, not the values: 0.07 needs two and gives N2, 0.6 gives N1,
        // and steps of 1 or more give N0.
        std::string format;
        // One label per step, for the step's lower edge, so the upper end of the range has no
        // label: 0 to 1000 shows 800 at the top.
        std::vector<std::string> labels;
    } cases[] = {
        {0, 1, 1, 1, "N0", {"0"}},
        {0.07f, 0.07f, 0.14f, 2, "N2", {"0.07", "0.00"}},
        {0.9f, 0.9f, 1.8f, 2, "N1", {"0.9", "0.0"}},
        {1, 1, 2, 2, "N0", {"1", "0"}},
        {1.5f, 1, 3, 3, "N0", {"2", "1", "0"}},
        {2, 2, 4, 2, "N0", {"2", "0"}},
        {2.5f, 0.6f, 3.6f, 6, "N1", {"3.0", "2.4", "1.8", "1.2", "0.6", "0.0"}},
        {3, 1, 4, 4, "N0", {"3", "2", "1", "0"}},
        {4, 1, 5, 5, "N0", {"4", "3", "2", "1", "0"}},
        {5, 1, 6, 6, "N0", {"5", "4", "3", "2", "1", "0"}},
        {8, 2, 10, 5, "N0", {"8", "6", "4", "2", "0"}},
        {10, 2, 12, 6, "N0", {"10", "8", "6", "4", "2", "0"}},
        {600, 100, 700, 7, "N0", {"600", "500", "400", "300", "200", "100", "0"}},
        {750, 200, 1000, 5, "N0", {"800", "600", "400", "200", "0"}},
        {1000, 200, 1200, 6, "N0", {"1,000", "800", "600", "400", "200", "0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("max " + std::to_string(k.max));
        fill({{k.max}}, 1);
        ChartBase& c = build();
        EXPECT_FLOAT_EQ(c.minRange, 0);
        EXPECT_NEAR(c.stepSize, k.step, 1e-6f);
        EXPECT_NEAR(c.maxRange, k.maxRange, 1e-5f);
        EXPECT_EQ(c.numberOfSteps, k.steps);
        EXPECT_EQ(c.format, k.format);
        EXPECT_EQ(labelTexts(c), k.labels);
        EXPECT_EQ(c.horizontalGridItemList.size(), k.labels.size());
    }
}

TEST_F(Frame, LabelsAndGridLinesSitOnTheLowerEdgesOfTheirCells) {
    // The divisor for 5 is 4, so the step is (5 + 3) / 4 = 2. The ends are floor(-1.5) = -2 steps
    // and ceil(2.5) + 1 = 4 steps, which makes -4 to 8 in 6 steps, and zero lies 4 / 12 up.
    fill({{-3, 5}}, 2);  // -4 .. 8 in steps of 2; the zero line a third up
    ChartBase& c = build();
    EXPECT_FLOAT_EQ(c.minRange, -4);
    EXPECT_FLOAT_EQ(c.maxRange, 8);
    EXPECT_FLOAT_EQ(c.zeroLine, 0);
    EXPECT_FLOAT_EQ(c.zeroRatio, 1.f / 3);
    EXPECT_EQ(labelTexts(c), (std::vector<std::string>{"6", "4", "2", "0", "-2", "-4"}));

    // The column is as wide as the first or the last label, whichever has more characters.
    EXPECT_NEAR(c.yAxisRect->size().x, width("-4", 12) + 6, 0.01f);
    Rect p = plot(c);
    const auto& ya = options->yAxis;
    ASSERT_EQ(c.horizontalGridItemList.size(), 6u);
    for (int i = 1; i <= 6; ++i) {
        // `i` counts cells from the top starting at 1, so this is the cell's lower edge. Cell 1
        // gives 5/6 of the height, where the value 6 lies: (6 + 4) / 12. Cell 4 gives 2/6, the
        // zero line.
        float edge = p.y + p.h * (6 - i) / 6;
        Rect label = box(c.yAxisItemList[i - 1]->label->rect());
        EXPECT_NEAR(label.y + label.h / 2, edge, 0.01f) << i;
        EXPECT_NEAR(label.x + label.w, box(*c.yAxisRect).x + box(*c.yAxisRect).w, 0.01f) << i;

        HorizontalGridLine& grid = *c.horizontalGridItemList[i - 1];
        Rect line = box(grid.line->rect());
        bool major = i == 4;  // the value 0
        EXPECT_NEAR(line.y + line.h / 2, edge, 0.01f) << i;
        EXPECT_NEAR(line.x, p.x, 0.01f);
        EXPECT_NEAR(line.w, p.w, 0.01f);
        EXPECT_NEAR(line.h, major ? ya.gridLineWidth : ya.minorGridLineWidth, 0.01f) << i;
        EXPECT_EQ(grid.line->color, major ? ya.gridLineColor : ya.minorGridLineColor) << i;
    }

    fill({{1000}}, 1);
    // Here the first label is the longer one, so this covers the other side of the width choice
    // that "-4" made above.
    EXPECT_NEAR(build().yAxisRect->size().x, width("1,000", 12) + 6, 0.01f);
}

TEST_F(Frame, ThresholdLineInsideTheRangeOnly) {
    struct Case {
        // Both ends of the range count as inside: 10 and 0 are drawn on the plot's top and foot,
        // while 12 and -0.5 are left out. `heightFraction` is the value divided by the range of
        // 10.
        bool enable;
        float value;
        bool drawn;
        float heightFraction;
    } cases[] = {{true, 10, true, 1},   {true, 12, false, 0}, {true, 0, true, 0},
                 {true, 5, true, 0.5f}, {false, 5, false, 0}, {true, -0.5f, false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE("threshold " + std::to_string(k.value));
        fill({{8, 1}}, 2);  // 0 .. 10 in steps of 2
        options->thresholdLine.enableHorizontalLine = k.enable;
        options->thresholdLine.horizontalThresholdValue = k.value;
        ChartBase& c = build();
        std::vector<engine::Image*> lines;
        // Matched by the start of the name among the plot's direct children, so a suffix on the
        // name does no harm.
        for (auto& ch : c.chartRect->object().children())
            if (ch->name().find("ThresholdLine") == 0) lines.push_back(ch->getComponent<engine::Image>());
        ASSERT_EQ(lines.size(), k.drawn ? 1u : 0u);
        // Nothing was drawn, so there is no lines[0] to measure.
        if (!k.drawn) continue;
        Rect p = plot(c), line = box(lines[0]->rect());
        EXPECT_EQ(lines[0]->color, options->thresholdLine.horizontalLineColor);
        EXPECT_NEAR(line.y + line.h / 2, p.y + k.heightFraction * p.h, 0.01f);
        EXPECT_NEAR(line.h, 1.5f, 0.01f);
        EXPECT_NEAR(line.w, p.w, 0.01f);
    }
}

// ---- empty data ---------------------------------------------------------------

TEST_F(Frame, EmptyDataBuildsAFrameWithOneZeroLabelAndFiniteRects) {
    struct Case {
        std::string what;
        std::vector<std::vector<float>> values;
        int categories;
        bool hideAll, zeroBased;
        Vec2 size;
    } cases[] = {
        {"no series", {}, 1, false, true, {1000, 560}},
        {"every series hidden", {{3, 4}, {5, 6}}, 2, true, true, {1000, 560}},
        {"hidden, range not zero-based", {{3, 4}}, 2, true, false, {1000, 560}},
        {"no categories", {{3}}, 0, false, true, {1000, 560}},
        {"zero-sized chart", {{3, 4}}, 2, false, true, {0, 0}},
        {"tiny chart", {{3, 4}}, 2, false, true, {20, 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fill(k.values, k.categories);
        // With nothing shown, FindMinValue and FindMaxValue return their starting values, plus and
        // minus the largest float, so they can't serve as a range.
        for (auto& s : data->series) s.show = !k.hideAll;
        options->yAxis.zeroBasedRange = k.zeroBased;
        engine::rectOf(*host).setSize(k.size);
        ChartBase& c = build();
        EXPECT_TRUE(allRectsFinite(c.object()));
        // The margins can exceed the chart: at a height of 10 the legend row alone takes 21. The
        // plot size must stop at 0 instead of going negative.
        EXPECT_GE(c.plotSize().x, 0);
        EXPECT_GE(c.plotSize().y, 0);
        EXPECT_TRUE(std::isfinite(c.zeroRatio));
        ASSERT_FALSE(c.yAxisItemList.empty());
        // The rows that do show a value have an ordinary range; only the finite-number checks
        // above apply to them.
        if (!k.values.empty() && !k.hideAll) continue;
        // Nothing shown: the range 0 to 0, one step, the label "0" on the major line.
        EXPECT_EQ(c.minRange, 0);
        // Differs from a shown value of 0, whose range is 0 to 1 in the axis table above.
        EXPECT_EQ(c.maxRange, 0);
        EXPECT_EQ(c.numberOfSteps, 1);
        EXPECT_EQ(c.zeroRatio, 0);  // 0 / 0 in the arithmetic: the baseline at the foot
        EXPECT_EQ(labelTexts(c), std::vector<std::string>{"0"});
        EXPECT_EQ(c.horizontalGridItemList[0]->line->color, options->yAxis.gridLineColor);
    }
}

TEST_F(Frame, PieHasNeitherAxesNorGridAndItsPlotIsTheRestOfTheChart) {
    fill({{3}, {1}}, 0);
    chart->chartType = ChartType::PieChart;
    options->title.enableMainTitle = true;
    // Switched on so that the child count below proves a pie ignores it.
    options->thresholdLine.enableHorizontalLine = true;
    ChartBase& c = build();
    EXPECT_FALSE(c.yAxisRect);
    EXPECT_FALSE(c.xAxisRect);
    EXPECT_FALSE(c.horizontalGridRect);
    EXPECT_TRUE(c.yAxisItemList.empty());
    EXPECT_EQ(c.chartRect->object().childCount(), 0u);  // no grid, no threshold line
    // With no axes, only the legend's 21 and the title's 21.6 come off the height, which leaves
    // 517.4 at the full width.
    expectBox(plot(c), {140, 80 + 21, 1000, 560 - 21 - 21.6f}, "pie plot");
}

// ---- tooltip and items --------------------------------------------------------

class Tooltip : public Frame {
protected:
    // Call it after build, since the item hangs under that chart's plot area, and step a frame
    // before pointing at it.
    ProbeItem& addItem(ChartBase& c) {
        Object& o = h.app().createObject("Item", &c.chartRect->object());
        // Reaches 100 units to each side of the centre, which decides which of the offsets in the
        // tests stay on the item.
        engine::rectOf(o).sizeDelta = {200, 200};
        auto& image = o.addComponent<engine::Image>();
        // Starts invisible, so both the highlight and the return to alpha 0 can be told apart.
        image.color = engine::Color::clear();
        auto& item = o.addComponent<ProbeItem>();
        item.itemImage = Handle<engine::Image>(&image);
        item.parent = Handle<ChartBase>(&c);
        return item;
    }
    void moveTo(Vec2 p) {
        // The event is only queued here; the step after it runs the frame that handles it.
        engine::Input::current().queuePointer({engine::PointerInput::Phase::Move, 0, p});
        h.step();
    }
    // Where the tooltip's pivot is on the screen.
    Vec2 tooltipAt(ChartBase& c) { return engine::rectOf(c.tooltip->object()).localToScreen().apply({0, 0}); }
};

TEST_F(Tooltip, ItemShowsTheTooltipWhichFollowsThePointerUntilItLeaves) {
    fill({{1, 2}}, 2);
    options->toolTip.fontSize = 20;
    ChartBase& c = build();
    ASSERT_TRUE(c.tooltip);
    ToolTip& tip = *c.tooltip;
    EXPECT_FALSE(tip.object().activeSelf());
    EXPECT_EQ(tip.tooltipText->fontSize, 20);
    EXPECT_EQ(tip.tooltipText->color, options->toolTip.fontColor);
    EXPECT_EQ(tip.background->color, options->toolTip.backgroundColor);
    // The last child is drawn over its siblings, so the tooltip must stay at the end of the list
    // or the plot would cover it.
    EXPECT_EQ(&tip.object(), c.object().children().back().get());  // drawn in front

    ProbeItem& item = addItem(c);
    h.step();
    Vec2 centre = engine::rectOf(item.object()).screenCenter();
    moveTo(centre);
    EXPECT_TRUE(tip.object().activeSelf());
    EXPECT_EQ(item.itemImage->color, options->plotOptions.itemHighlightColor);
    EXPECT_NEAR(tooltipAt(c).x, centre.x, 0.01f);
    EXPECT_NEAR(tooltipAt(c).y, centre.y, 0.01f);

    // 40 and 30 are within the item's 100 units, so the pointer never leaves it and the tooltip
    // has to follow on movement alone.
    moveTo(centre + Vec2{40, -30});
    EXPECT_NEAR(tooltipAt(c).x, centre.x + 40, 0.01f);
    EXPECT_NEAR(tooltipAt(c).y, centre.y - 30, 0.01f);

    // 300 is past the item's edge at 100, so this counts as leaving: the tooltip hides and the
    // image gets its own colour back.
    moveTo(centre + Vec2{300, 0});
    EXPECT_FALSE(tip.object().activeSelf());
    EXPECT_EQ(item.itemImage->color.a, 0);
}

TEST_F(Tooltip, FollowsThePointerOnAScaledCanvas) {
    engine::Screen::setSize(1920, 1080);  // canvas scale 1.5
    fill({{1, 2}}, 2);
    ChartBase& c = build();
    ProbeItem& item = addItem(c);
    h.step();
    Vec2 centre = engine::rectOf(item.object()).screenCenter();
    // The pointer moves in screen pixels. At scale 1.5 these 15 pixels are 10 canvas units, so a
    // tooltip that took pixels for units would land in the wrong place; at scale 1 that mistake
    // would not show.
    moveTo(centre + Vec2{15, 15});
    EXPECT_NEAR(tooltipAt(c).x, centre.x + 15, 0.01f);
    EXPECT_NEAR(tooltipAt(c).y, centre.y + 15, 0.01f);
    // The screen size is set through a static call and outlives the fixture, and the expected
    // boxes elsewhere count on 1280 x 720. The checks above are all EXPECTs, so a failed one still
    // gets here.
    engine::Screen::setSize(1280, 720);
}

TEST_F(Tooltip, OffMeansNoTooltipObjectAndItemsStillLightUp) {
    fill({{1, 2}}, 2);
    options->toolTip.enable = false;
    ChartBase& c = build();
    // The handle is empty, yet the item still calls showTooltipObject on hover, so that path has
    // to work without a tooltip and still set the highlight.
    EXPECT_FALSE(c.tooltip);
    ProbeItem& item = addItem(c);
    h.step();
    moveTo(engine::rectOf(item.object()).screenCenter());
    EXPECT_EQ(item.itemImage->color, options->plotOptions.itemHighlightColor);
}

}  // namespace
}  // namespace ondrel::charts
