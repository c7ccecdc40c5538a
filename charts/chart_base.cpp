/*
 * Builds a chart's frame from templates and keeps its tooltip, fixed frame and legend working
 * afterwards. The build steps share four margins, top, bottom, left and right: a step places its
 * part against the space already taken and adds its own size, and the plot gets what is left. The
 * order in UpdateChart therefore matters, with the value range first and the plot after the
 * titles, legend and axes. At run time, UpdateTooltip follows the pointer, followScroll cancels
 * the scroll view's movement, and UpdateLegend flips a series and has the controller build a new
 * chart.
 */
#include "charts/chart_base.h"

#include <algorithm>
#include <cmath>

#include "charts/chart.h"
#include "charts/chart_helper.h"
#include "charts/horizontal_grid_line.h"
#include "charts/legend_item.h"
#include "charts/plot_geometry.h"
#include "charts/tool_tip.h"
#include "charts/x_axis_item.h"
#include "charts/y_axis_item.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/text/number_format.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ondrel::charts {
namespace {

using engine::Object;
using engine::RectTransform;
using engine::Vec2;

// With the two anchors apart, size is added to the span between them, so a negative size shrinks
// the rect from its parent's; with equal anchors it is the size itself.
void place(RectTransform& r, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 position) {
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.sizeDelta = size;
    r.anchoredPosition = position;
    r.changed = true;
}

// A stretched size that shrinks the span by `margins`, but never below zero.
float lessMargins(float margins, float span) { return std::max(-margins, -std::max(span, 0.f)); }

// The text with the most code points; the first on ties.
template <class Range, class Get>
std::string longestText(const Range& range, Get get) {
    // An empty range gives an empty string, which the callers then measure like any other text.
    std::string best;
    size_t bestCount = 0;
    bool any = false;
    for (const auto& e : range) {
        const std::string& s = get(e);
        size_t n = engine::codePointCount(s);
        if (any && n <= bestCount) continue;
        best = s;
        bestCount = n;
        any = true;
    }
    return best;
}

// Equal within a relative tolerance of 0.000001, the step size counting
// as the scale near zero (float steps leave a tiny rest there).
bool sameValue(float a, float b, float step) {
    // With a step of 0.1, a rest of 0.00000003 counts as 0: the scale is 0.1 and the tolerance
    // 0.0000001. Without the step in the scale, a tiny rest would never equal zero.
    float scale = std::max({std::fabs(a), std::fabs(b), std::fabs(step)});
    return std::fabs(a - b) <= 1e-6f * scale;
}

}  // namespace

// ---- build ------------------------------------------------------------------

void ChartBase::UpdateChart() {
    // The steps only add to the margins and the item lists and never reset them, so a rebuild goes
    // through the controller, which makes a fresh copy, and not through a second call here.
    if (!options || !seriesData) return;
    const bool pie = isPie();
    Init();
    // Comes before the titles and the value column, because frameParent decides where they go by
    // whether this layer exists.
    InitFixedFrame();
    InitToolTip();
    InitMainTitle();
    InitSubTitle();
    InitLegend();
    if (!pie) {
        InitYAxisTitle();
        InitYAxisLabel();
        InitXAxisTitle();
        InitXAxisLabel();
    }
    // The plot takes the space the margins leave, so a step that adds to a margin has to run
    // before this one.
    InitChartRect();
    if (!pie) InitHorizontalGridLine();
    InitItems();
    if (!pie) InitHorizontalThresholdLine();
    // Needs the final margins, and lifts the fixed layer above the plot made after it. The tooltip
    // is raised after that, or the layer would cover it.
    finishFixedFrame();
    // The tooltip is made first but must draw over everything else.
    if (auto* t = tooltip.get()) t->object().setAsLastSibling();
}

// Without a controller the chart counts as not a pie, so the axis steps run.
bool ChartBase::isPie() const {
    auto* c = controller.get();
    return c && c->chartType == ChartType::PieChart;
}

int ChartBase::labelDecimals() const { return stepSize >= 1 ? 0 : Helper::FindFloatDisplayPrecision(stepSize); }

Vec2 ChartBase::chartSize() const { return engine::rectOf(object()).size(); }

// A shownWidth of 0 or less means the full width. With a width of 1000, a shown width of 400 and a
// left margin of 50, the middle of the shown part is at 225, which is -275 from the centre.
float ChartBase::shownCentre(float leftMargin, float rightMargin) const {
    const float w = chartSize().x;
    const float shown = options->shownWidth > 0 ? std::min(options->shownWidth, w) : w;
    return (leftMargin + std::min(shown, w - rightMargin)) / 2 - w / 2;
}

Vec2 ChartBase::plotSize() const { return chartRect ? chartRect->size() : Vec2{}; }

Object& ChartBase::copyTemplate(const ObjectRef& tpl, Object& parent) {
    if (Object* copy = copyOf(tpl, parent)) return *copy;
    engine::Log::write("Chart: a template is missing; an empty object stands in");
    Object& empty = app().createObject("MissingTemplate", &parent);
    engine::rectOf(empty);
    return empty;
}

// Of the font, the label itself receives only the boldness and the size; the font otherwise serves
// to measure the text. At size 20 the returned height is 24.
Vec2 ChartBase::setLabel(engine::Text& label, const std::string& text, Color color, const ChartFont& font,
                         int fontSize) const {
    const ChartFont& f = options ? options->fontOr(font) : font;
    label.text = text;
    label.color = color;
    label.bold = Helper::IsBoldFont(f);
    label.fontSize = fontSize;
    return {Helper::FindTextWidth(f, fontSize, text), fontSize * 1.2f};
}

Object& ChartBase::addTitle(const std::string& text, Color color, const ChartFont& font, int fontSize, Vec2& size) {
    Object& copy = copyTemplate(titleTemplate, frameParent());
    // A copy without a text component is still measured with the same font and size, so the
    // margins come out the same either way.
    if (auto* label = copy.getComponentInChildren<engine::Text>())
        size = setLabel(*label, text, color, font, fontSize);
    else
        size = {Helper::FindTextWidth(options->fontOr(font), fontSize, text), fontSize * 1.2f};
    // A title fills its box, and text is drawn at the whole pixel size its
    // units come to on screen: it may come out wider than measured at its
    // size in units by up to half a pixel a letter's height (5% at 10 px).
    size.x *= kTitleRoom;
    return copy;
}

// ---- value range ------------------------------------------------------------

void ChartBase::InitValueRange() {
    float lo = Helper::FindMinValue(*seriesData), hi = Helper::FindMaxValue(*seriesData);
    // No shown value at all: the zero-based empty range, whatever the option says.
    bool zeroBased = options->yAxis.zeroBasedRange || lo > hi;
    Helper::FindRange(zeroBased, lo, hi, minRange, maxRange, stepSize, numberOfSteps);
    format = std::string("N").append(std::to_string(labelDecimals()));
    // The baseline is 0 where the range contains it, otherwise an edge of a cell. A range from 20
    // up has it at 20. A range of -40 to -10 in steps of 10 has it at -20, the first grid line
    // below the top, since the top edge carries no line.
    if (minRange >= 0)
        zeroLine = minRange;
    else if (maxRange < 0)
        zeroLine = maxRange - stepSize;
    else
        zeroLine = 0;
    // The empty range (nothing shown) has no height: the baseline lies at
    // the bottom instead of at 0 / 0.
    float span = maxRange - minRange;
    // The baseline's height as a share of the plot: for a range of -20 to 80 it is 20 / 100 = 0.2.
    zeroRatio = span > 0 ? (zeroLine - minRange) / span : 0;
}

// ---- fixed frame ------------------------------------------------------------

// A layer over the whole chart, drawn over the plot, that the titles and the
// value column go into; its first child is the column's backing.
void ChartBase::InitFixedFrame() {
    if (!options->fixedFrame || isPie()) return;
    Object& layer = app().createObject("MarcoFijo", &object());
    RectTransform& r = engine::rectOf(layer);
    r.stretch();
    frameRect = &r;
    // Made before the titles and the value column join the layer, so it draws beneath them.
    Object& backing = app().createObject("FondoEje", &layer);
    auto& image = backing.addComponent<engine::Image>();
    image.color = options->fixedFrameColor;
    // It takes the pointer, so a day scrolled under the axis shows no
    // tooltip; a drag on it still reaches the scroll view above.
    image.raycastTarget = true;
    // Its rect gets its size in followScroll, once the left margin is final.
    frameBacking = &engine::rectOf(backing);
}

Object& ChartBase::frameParent() { return frameRect ? frameRect->object() : object(); }

void ChartBase::finishFixedFrame() {
    RectTransform* layer = frameRect.get();
    if (!layer) return;
    // The value axis's line along the plot's left edge, where the plot
    // slides under the column.
    const auto& ya = options->yAxis;
    Object& line = app().createObject("LineaEje", &layer->object());
    auto& image = line.addComponent<engine::Image>();
    image.color = ya.gridLineColor;
    image.raycastTarget = false;
    const float w = ya.gridLineWidth;
    // Centred half a line width left of the margin, so the line's right side touches the plot
    // without covering any of it.
    place(engine::rectOf(line), {0, 0}, {0, 1}, {w, lessMargins(bottom + top, chartSize().y)},
          {left - w / 2, bottom / 2 - top / 2});
    layer->object().setAsLastSibling();
    // Gives the backing its first size, and takes up any distance the view has already scrolled.
    followScroll();
}

// ---- frame steps ------------------------------------------------------------

void ChartBase::InitToolTip() {
    const auto& tip = options->toolTip;
    if (!tip.enable) return;
    // Goes into the chart itself and not the fixed layer: UpdateTooltip takes the tooltip's parent
    // as the chart's rect when it keeps the tooltip inside.
    Object& copy = copyTemplate(toolTipTemplate, object());
    tooltip = copy.getComponent<ToolTip>();
    if (auto* t = tooltip.get()) {
        if (auto* text = t->tooltipText.get()) {
            text->bold = Helper::IsBoldFont(options->fontOr(tip.font));
            text->fontSize = tip.fontSize;
            text->color = tip.fontColor;
        }
        if (auto* bg = t->background.get()) bg->color = tip.backgroundColor;
    }
    // Starts hidden. While it is inactive, UpdateTooltip returns early and Chart::resting is true.
    copy.setActive(false);
}

void ChartBase::InitMainTitle() {
    const auto& t = options->title;
    if (!t.enableMainTitle) return;
    Vec2 size;
    Object& title = addTitle(t.mainTitle, t.mainTitleColor, t.mainTitleFont, t.mainTitleFontSize, size);
    // The position does not take top into account, so this has to be the first step that uses the
    // upper edge.
    place(engine::rectOf(title), {0.5f, 1}, {0.5f, 1}, size, {shownCentre(0, 0), -size.y / 2});
    top += size.y;
}

void ChartBase::InitSubTitle() {
    const auto& t = options->title;
    if (!t.enableSubTitle) return;
    Vec2 size;
    Object& title = addTitle(t.subTitle, t.subTitleColor, t.subTitleFont, t.subTitleFontSize, size);
    // Sits directly below the main title: with a main title 24 high and a subtitle 18 high, the
    // centre is at -9 - 24 = -33 and top ends at 42. Without a main title, top is still 0 and it
    // moves up to the edge.
    place(engine::rectOf(title), {0.5f, 1}, {0.5f, 1}, size, {shownCentre(0, 0), -size.y / 2 - top});
    top += size.y;
}

void ChartBase::InitLegend() {
    const auto& lg = options->legend;
    if (!lg.enable) return;
    const float fs = static_cast<float>(lg.fontSize);
    Object* box = nullptr;
    if (lg.setVertical) {
        std::string longest = longestText(seriesData->series,
                                          [](const Series& s) -> const std::string& { return s.name; });
        // The longest name is picked by its number of code points and then measured. The box adds
        // three font sizes where an entry adds two, which leaves room for the space put before the
        // name.
        float width = Helper::FindTextWidth(options->fontOr(lg.font), lg.fontSize, longest) + fs * 3;
        box = &copyTemplate(verticalLegendRectTemplate, object());
        // Spans the chart's height less the titles, whose size is already in top, and is pushed
        // against the right edge.
        place(engine::rectOf(*box), {1, 0}, {1, 1}, {width, -top}, {-width / 2, -top / 2});
        right += width;
    } else {
        // The same 1.5 font sizes as an entry's height, so one row of entries fills the box
        // exactly.
        float height = fs * 1.5f;
        box = &copyTemplate(horizontalLegendRectTemplate, object());
        place(engine::rectOf(*box), {0, 0}, {1, 0}, {0, height}, {0, height / 2});
        bottom += height;
    }
    // The entries go into the box's content area, two levels down.
    Object* content = box;
    if (box->childCount() > 0 && box->child(0)->childCount() > 0) content = box->child(0)->child(0);
    legendRect = &engine::rectOf(*content);
    // Hidden series get an entry too; without it there would be nothing in the legend to switch
    // them back on with.
    for (size_t k = 0; k < seriesData->series.size(); ++k) addLegendEntry(static_cast<int>(k), seriesData->series[k]);
}

void ChartBase::addLegendEntry(int index, const Series& series) {
    const auto& lg = options->legend;
    const float fs = static_cast<float>(lg.fontSize);
    Object& copy = copyTemplate(legendItemTemplate, legendRect->object());
    auto* item = copy.getComponent<LegendItem>();
    if (!item) return;
    if (auto* b = item->button.get()) {
        b->colors.normalColor = lg.backgroundColor;
        b->colors.highlightedColor = lg.highlightColor;
    }
    std::string text = " " + series.name;
    float width = item->text ? setLabel(*item->text, text, lg.fontColor, lg.font, lg.fontSize).x
                             : Helper::FindTextWidth(options->fontOr(lg.font), lg.fontSize, text);
    item->SetRectSize({width + fs * 2, fs * 1.5f});
    item->SetIconSize({fs * 0.75f, fs * 0.75f});
    // The position in seriesData->series, which is the number UpdateLegend takes.
    item->linkedIndex = index;
    item->parentChart = this;
    item->SetStatus(series.show);
    legendList.push_back(item);
}

void ChartBase::InitYAxisTitle() {
    const auto& ya = options->yAxis;
    if (!ya.enableTitle) return;
    Vec2 size;
    Object& title = addTitle(ya.title, ya.titleColor, ya.titleFont, ya.titleFontSize, size);
    // The title is turned by 90 degrees, so its text height is what it takes up sideways: the
    // centre lies half of that from the left edge, and left grows by all of it. Like the main
    // title, it ignores the margin on its own side and has to come first there.
    place(engine::rectOf(title), {0, 0.5f}, {0, 0.5f}, size, {size.y / 2, bottom / 2 - top / 2});
    title.transform.localRotationZ = 90;  // reads upward
    left += size.y;
}

void ChartBase::InitYAxisLabel() {
    const auto& ya = options->yAxis;
    const float fs = static_cast<float>(ya.labelFontSize);
    Object& column = copyTemplate(verticalLayoutRectTemplate, frameParent());
    yAxisRect = &engine::rectOf(column);
    const int decimals = labelDecimals();
    std::string first, last;
    // Cell i shows the value of its lower edge; the top edge has no label.
    for (int i = 1; i <= numberOfSteps; ++i) {
        // Runs from the top down: a maximum of 100 with four steps of 25 gives 75, 50, 25 and 0.
        std::string text = engine::formatN(maxRange - stepSize * static_cast<float>(i), decimals);
        Object& copy = copyTemplate(yAxisItemTemplate, column);
        if (auto* item = copy.getComponent<YAxisItem>()) {
            if (item->label) setLabel(*item->label, text, ya.labelColor, ya.labelFont, ya.labelFontSize);
            yAxisItemList.push_back(item);
        }
        if (i == 1) first = text;
        last = text;
    }
    // Comparing the two ends is enough: the values fall evenly and share the same decimals, so the
    // longest text is at one end. For 5, 0 and -5 it is the last.
    const std::string& widest = engine::codePointCount(first) > engine::codePointCount(last) ? first : last;
    float width = Helper::FindTextWidth(options->fontOr(ya.labelFont), ya.labelFontSize, widest) + fs * 0.5f;
    // The bottom margin lacks the x axis at this point, because the x-axis steps need the final
    // left margin first. They shorten the column afterwards through shortenValueColumn.
    place(*yAxisRect, {0, 0}, {0, 1}, {width, lessMargins(bottom + top, chartSize().y)},
          {width / 2 + left, bottom / 2 - top / 2});
    // Half a font size is already in the column's width, and another half separates it from the
    // plot. A text 30 wide at font size 20 gives a column of 40 and moves left by 50.
    left += width + fs * 0.5f;
}

void ChartBase::shortenValueColumn(float height) {
    RectTransform* column = yAxisRect.get();
    if (!column) return;
    // The size is a negative margin sum, so negating it gives back what was taken so far. From
    // -80, a height of 30 gives -110, and the centre rises by 15: the top stays in place and only
    // the foot moves up. lessMargins stops the column at zero height.
    column->sizeDelta.y = lessMargins(-column->sizeDelta.y + height, chartSize().y);
    column->anchoredPosition.y += height / 2;
    column->changed = true;
}

void ChartBase::InitXAxisTitle() {
    const auto& xa = options->xAxis;
    if (!xa.enableTitle) return;
    Vec2 size;
    Object& title = addTitle(xa.title, xa.titleColor, xa.titleFont, xa.titleFontSize, size);
    // Centred over the shown part of the plot, and placed above a horizontal legend, whose height
    // is already in bottom.
    place(engine::rectOf(title), {0.5f, 0}, {0.5f, 0}, size, {shownCentre(left, right), size.y / 2 + bottom});
    bottom += size.y;
    shortenValueColumn(size.y);
}

void ChartBase::InitXAxisLabel() {
    const auto& xa = options->xAxis;
    const auto& categories = seriesData->categories;
    const int n = static_cast<int>(categories.size());
    const float fs = static_cast<float>(xa.labelFontSize);
    std::string longest = longestText(categories, [](const std::string& s) -> const std::string& { return s; });
    float b = Helper::FindTextWidth(options->fontOr(xa.labelFont), xa.labelFontSize, longest);
    float room = n > 0 ? (chartSize().x - left - right) / static_cast<float>(n) : 0;
    // The longest label needs 20% to spare in its cell: at 50 wide it asks for 60, so a cell of 55
    // makes it long. The flag stays set even when forceHorizontalLabel keeps the labels flat;
    // turned holds the actual choice.
    useLongLabel = n > 0 && b * 1.2f > room;
    const bool turned = useLongLabel && !xa.forceHorizontalLabel;
    float height = turned ? b * 0.75f + fs : fs * 1.6f;

    Object& row = copyTemplate(horizontalLayoutRectTemplate, object());
    xAxisRect = &engine::rectOf(row);
    place(*xAxisRect, {0, 0}, {1, 0}, {lessMargins(left + right, chartSize().x), height},
          {left / 2 - right / 2, height / 2 + bottom});
    bottom += height;
    shortenValueColumn(height);
    // Leaves after the row has taken its height, so the frame is still complete, and before the
    // division by n.
    if (n == 0) return;

    // Each label sits in its own category's cell (placed by anchors), so
    // thinned-out categories leave their cells empty instead of shifting
    // the labels that follow.
    if (auto* layout = row.getComponent<engine::LayoutGroup>()) layout->setEnabled(false);
    const float per = xAxisRect->size().x / static_cast<float>(n);
    int skip = 0;
    float space = 0;
    for (int i = 0; i < n; ++i) {
        bool labelled = false;
        // A manuallySkip of 0 or more leaves out that many categories after each label: with 2,
        // categories 0, 3 and 6 are labelled. A negative value selects the automatic spacing.
        if (xa.manuallySkip >= 0) {
            labelled = --skip < 0;
            if (labelled) skip = xa.manuallySkip;
        } else {
            // Here space is what remains of the room kept for the last label, 1.25 font sizes.
            // With cells 10 wide and a font size of 16 it starts again at 20 and goes to 10, 0 and
            // -10, so every third category is labelled. The first one is labelled whenever the
            // cells have a width.
            space -= per;
            labelled = space < 0;
            if (labelled) space = fs * 1.25f;
        }
        if (labelled) addCategoryLabel(i, turned);
    }
}

void ChartBase::addCategoryLabel(int index, bool turned) {
    const auto& xa = options->xAxis;
    const float n = static_cast<float>(seriesData->categories.size());
    Object& copy = copyTemplate(xAxisItemTemplate, xAxisRect->object());
    // The anchors alone mark out the cell and the added size is zero: category 2 of 5 spans 0.4 to
    // 0.6 of the row. The division is in floats because n is one.
    place(engine::rectOf(copy), {index / n, 0}, {(index + 1) / n, 1}, {0, 0}, {0, 0});
    auto* item = copy.getComponent<XAxisItem>();
    if (!item) return;
    if (auto* label = item->label.get()) {
        Vec2 size = setLabel(*label, seriesData->categories[index], xa.labelColor, xa.labelFont, xa.labelFontSize);
        label->rect().setSize(size);
    }
    item->SetTickSize(xa.tickWidth, xa.tickLength);
    item->SetTickColor(xa.tickColor);
    item->UseLongLabel(turned, xa.tickLength);
    if (auto* centre = item->tickCenter.get()) centre->object().setActive(false);
    xAxisItemList.push_back(item);
}

void ChartBase::InitChartRect() {
    Object& plot = copyTemplate(blankRectTemplate, object());
    chartRect = &engine::rectOf(plot);
    Vec2 size = chartSize();
    // Unequal margins move the centre by half their difference: with 60 on the left and 20 on the
    // right, the plot is 80 narrower and its centre lies 20 to the right.
    place(*chartRect, {0, 0}, {1, 1}, {lessMargins(left + right, size.x), lessMargins(bottom + top, size.y)},
          {left / 2 - right / 2, bottom / 2 - top / 2});
}

void ChartBase::InitHorizontalGridLine() {
    if (!chartRect) return;
    const auto& ya = options->yAxis;
    // A child of the plot, so the lines scroll with it while the value labels may stay in the
    // fixed layer. Both use numberOfSteps cells counted from the top, which keeps line and label
    // level.
    Object& stack = copyTemplate(verticalLayoutRectTemplate, chartRect->object());
    horizontalGridRect = &engine::rectOf(stack);
    // Cell i carries the line of its lower edge, as the value labels do.
    for (int i = 1; i <= numberOfSteps; ++i) {
        Object& copy = copyTemplate(horizontalGridLineTemplate, stack);
        auto* grid = copy.getComponent<HorizontalGridLine>();
        if (!grid) continue;
        // The baseline's grid line gets the stronger style. Its value comes from float arithmetic
        // and may miss zeroLine by a tiny rest, hence the tolerance.
        bool major = sameValue(maxRange - stepSize * static_cast<float>(i), zeroLine, stepSize);
        if (auto* line = grid->line.get()) line->color = major ? ya.gridLineColor : ya.minorGridLineColor;
        grid->SetLineWidth(major ? ya.gridLineWidth : ya.minorGridLineWidth);
        horizontalGridItemList.push_back(grid);
    }
}

void ChartBase::InitHorizontalThresholdLine() {
    const auto& th = options->thresholdLine;
    const float v = th.horizontalThresholdValue;
    // Written as a negated range test so that a NaN threshold is turned away along with values
    // outside the range.
    if (!th.enableHorizontalLine || !chartRect || !(v >= minRange && v <= maxRange)) return;
    Object& line = copyTemplate(thresholdLineTemplate, chartRect->object());
    if (auto* image = line.getComponent<engine::Image>()) image->color = th.horizontalLineColor;
    float span = stepSize * static_cast<float>(numberOfSteps);
    // For a range of 0 to 200 and a plot 300 high, a threshold of 50 lies at 75. An empty range
    // has no span to divide by and puts the line at the bottom.
    float y = span > 0 ? (v - minRange) / span * plotSize().y : 0;
    place(engine::rectOf(line), {0, 0}, {1, 0}, {0, th.horizontalLineWidth}, {0, y});
}

// ---- run time -----------------------------------------------------------------

namespace {

struct Span {
    float x0, y0, x1, y1;
};

// The smallest upright box round the four corners, which also holds for a rotated rect, whose
// corners come in no fixed order of left and right.
Span screenSpan(const RectTransform& r) {
    Vec2 c[4];
    r.screenCorners(c);
    Span s{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vec2& p : c) {
        s.x0 = std::min(s.x0, p.x), s.x1 = std::max(s.x1, p.x);
        s.y0 = std::min(s.y0, p.y), s.y1 = std::max(s.y1, p.y);
    }
    return s;
}

// How far to move [a0, a1] so it lies inside [b0, b1] (its start when it is wider).
float shiftInto(float a0, float a1, float b0, float b1) {
    // Moving [90, 130] into [0, 100] gives -30, and [-5, 35] gives 5. A span as wide as the target
    // or wider is aligned at its start.
    if (a1 - a0 >= b1 - b0 || a0 < b0) return b0 - a0;
    return a1 > b1 ? b1 - a1 : 0.f;
}

}  // namespace

// The tooltip moved by whole screen pixels so it lies inside the chart: a
// tooltip at the plot's edge is not cut by the panel round the chart, nor
// hidden under the fixed axis column.
void ChartBase::keepInside(RectTransform& tip, const RectTransform& chart, const RectTransform* cover) {
    const Span t = screenSpan(tip);
    Span c = screenSpan(chart);
    // Walks up from the chart's parent and stops at the first mask that has a rect; masks further
    // out are not considered.
    for (const engine::Object* o = chart.object().parent(); o; o = o->parent())
        if (o->getComponent<engine::RectMask>())
            if (const auto* m = o->getComponent<RectTransform>()) {
                const Span v = screenSpan(*m);
                c = {std::max(c.x0, v.x0), std::max(c.y0, v.y0), std::min(c.x1, v.x1), std::min(c.y1, v.y1)};
                break;
            }
    if (cover) c.x0 = std::max(c.x0, screenSpan(*cover).x1);
    const Vec2 shift{shiftInto(t.x0, t.x1, c.x0, c.x1), shiftInto(t.y0, t.y1, c.y0, c.y1)};
    // The shift is in screen pixels but the anchored position is in chart units. The root of the
    // determinant is the number of pixels per unit under an even scale; a scale of 0 would divide
    // by zero, so the tooltip is then left where it is.
    const float scale = std::sqrt(std::fabs(chart.localToScreen().determinant()));
    if (scale <= 0 || (shift.x == 0 && shift.y == 0)) return;
    tip.anchoredPosition = tip.anchoredPosition + shift / scale;
    tip.changed = true;
}

void ChartBase::UpdateTooltip() {
    ToolTip* tip = tooltip.get();
    if (!tip || !tip->object().activeInHierarchy()) return;
    RectTransform& r = engine::rectOf(tip->object());
    RectTransform* parent = r.parentRect();
    Vec2 local;
    if (!parent || !parent->screenToLocal(engine::Input::current().lastPointerPosition, local)) return;
    // The anchored position that puts the pivot on the pointer.
    Vec2 base = r.localPivotPosition() - r.anchoredPosition;
    r.anchoredPosition = local - base;
    r.changed = true;
    // Has to follow the move above, since the tooltip's screen box is measured from its new
    // position. The position is worked out afresh from the pointer on each call, so these
    // corrections do not add up.
    keepInside(r, *parent, frameBacking.get());
}

float ChartBase::scrolledBy() const {
    const auto* scroll = object().getComponentInParent<engine::ScrollRect>();
    const RectTransform* content = scroll ? scroll->content.get() : nullptr;
    const auto* own = object().getComponent<RectTransform>();
    if (!content || !own) return 0;
    // A scroll view without its own viewport is measured by the rect of the scroll object itself.
    const RectTransform* view = scroll->viewport ? scroll->viewport.get()
                                                 : scroll->object().getComponent<RectTransform>();
    const float scale = std::sqrt(std::fabs(own->localToScreen().determinant()));
    if (!view || scale <= 0) return 0;
    // Positive once the content has moved left: with the view's edge at 100, the content's at -200
    // and 2 pixels to a unit, the result is 150.
    return (screenSpan(*view).x0 - screenSpan(*content).x0) / scale;
}

void ChartBase::followScroll() {
    RectTransform* layer = frameRect.get();
    if (!layer) return;
    const float s = scrolledBy();
    // The layer is a child of the chart and has moved left with it by s, so an offset of s to the
    // right cancels that.
    layer->anchoredPosition.x = s;
    layer->changed = true;
    // The backing reaches from the chart's left edge, wherever it has
    // scrolled to, up to the plot's edge at rest.
    if (RectTransform* b = frameBacking.get()) {
        // In the layer's coordinates the chart's left edge is at -s and the plot's resting edge at
        // left. With left at 60 and s at 150, the width is 210 and the centre -45, which covers
        // -150 to 60. When the chart is pulled right by more than left, the width stays at 0.
        const float w = std::max(left + s, 0.f);
        place(*b, {0, 0}, {0, 1}, {w, 0}, {left - w / 2, 0});
    }
}

void ChartBase::UpdateLegend(int index) {
    if (!seriesData || index < 0 || index >= static_cast<int>(seriesData->series.size())) {
        engine::Log::write("Chart: legend entry " + std::to_string(index) + " has no series");
        return;
    }
    Series& s = seriesData->series[index];
    s.show = !s.show;
    // The controller destroys this chart's object and builds another from the same series data,
    // which is how the flipped flag reaches the new drawing. Nothing after this call may rely on
    // this object.
    if (auto* c = controller.get()) c->UpdateChart();
}

// Passes the clone map to every handle the class declares, including those in the lists. A handle
// member added to the class has to be added here too, or the map does not reach it.
void ChartBase::remap(const engine::CloneMap& map) {
    for (ObjectRef* t :
         {&horizontalLayoutRectTemplate, &verticalLayoutRectTemplate, &blankRectTemplate, &verticalLegendRectTemplate,
          &horizontalLegendRectTemplate, &itemTemplate, &legendItemTemplate, &toolTipTemplate, &titleTemplate,
          &xAxisItemTemplate, &yAxisItemTemplate, &horizontalGridLineTemplate, &thresholdLineTemplate})
        t->remap(map);
    options.remap(map);
    seriesData.remap(map);
    controller.remap(map);
    for (auto* r :
         {&chartRect, &itemRect, &xAxisRect, &yAxisRect, &horizontalGridRect, &legendRect, &frameRect, &frameBacking})
        r->remap(map);
    tooltip.remap(map);
    for (auto& h : xAxisItemList) h.remap(map);
    for (auto& h : yAxisItemList) h.remap(map);
    for (auto& h : horizontalGridItemList) h.remap(map);
    for (auto& h : legendList) h.remap(map);
}

}  // namespace ondrel::charts
