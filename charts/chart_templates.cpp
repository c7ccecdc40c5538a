/*
 * Assembles in code the object trees that a Chart later copies: a template for each chart kind,
 * the frame pieces common to all kinds, and the item templates of each kind. The small builders
 * each make one object under the holder and wire its component's handles to the child parts.
 * addFrameTemplates stores the frame pieces on one chart component, and addChartTemplates then
 * hands the same pieces to the other two kinds. Frame pieces must therefore exist before they are
 * shared.
 */
#include "charts/chart_templates.h"

#include <string>

#include "charts/bar_chart.h"
#include "charts/chart_base.h"
#include "charts/horizontal_grid_line.h"
#include "charts/item_templates.h"
#include "charts/legend_item.h"
#include "charts/line_chart.h"
#include "charts/pie_chart.h"
#include "charts/template_parts.h"
#include "charts/tool_tip.h"
#include "charts/x_axis_item.h"
#include "charts/y_axis_item.h"
#include "engine/core/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {
namespace {

using namespace templates;

using engine::Color;
using engine::Handle;
using engine::Image;
using engine::Object;
using engine::RectTransform;
using engine::Text;
using engine::Vec2;

// Fills its parent and splits the space evenly among its children, so five entries each get a
// fifth of it. Layout decides whether that is a row or a column.
template <class Layout>
Object& layoutRect(Object& holder, std::string name) {
    Object& o = templateObject(holder, std::move(name));
    engine::rectOf(o).stretch();
    o.addComponent<Layout>().equalCells = true;
    return o;
}

// Box, content area two levels down, entries lined up by the content's layout.
template <class Layout>
Object& legendBox(Object& holder, std::string name, engine::ChildAlignment align, float spacing) {
    // Unlike layoutRect, this leaves equalCells alone: entries are placed by alignment and
    // spacing. The box's own rect gets no size here, while both inner levels stretch to follow it.
    Object& box = templateObject(holder, std::move(name));
    Object& viewport = part(box, "Viewport");
    engine::rectOf(viewport).stretch();
    Object& content = part(viewport, "Content");
    engine::rectOf(content).stretch();
    auto& layout = content.addComponent<Layout>();
    layout.childAlignment = align;
    layout.spacing = spacing;
    layout.padding = {4, 4, 2, 2};
    return box;
}

// The root carries the background, the button and the LegendItem, so the whole 100 by 21 entry is
// the click area, not just its icon or text.
Object& legendItem(Object& holder) {
    Object& o = templateObject(holder, "LegendItem");
    anchorAt(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 21});
    Image& background = o.addComponent<Image>();  // the button's target: tinted by its colour block
    background.cornerRadius = 4;
    auto& button = o.addComponent<engine::Button>();
    button.targetGraphic = Handle<engine::Graphic>(&background);
    auto& item = o.addComponent<LegendItem>();

    Object& icon = part(o, "Icon");
    anchorAt(icon, {0, 0.5f}, {0, 0.5f}, {10, 10}).anchoredPosition = {4, 0};
    decoration(icon).cornerRadius = 2;
    Object& text = part(o, "Text");
    RectTransform& tr = engine::rectOf(text);
    tr.stretch();
    // The icon spans 4 to 14 from the left edge, so text starting at 16 leaves a gap of 2.
    tr.setOffsetMin({16, 0});
    item.icon = Handle<Image>(icon.getComponent<Image>());
    item.text = Handle<Text>(&plainLabel(text, Text::Align::MiddleLeft));
    return o;
}

// Above the pointer and centred on it, so it never hides what it describes
// and never takes the pointer from the item under it.
Object& toolTip(Object& holder) {
    Object& o = templateObject(holder, "ToolTip");
    // The pivot lies below the box by 0.3 of its height: at 40 high the lower edge is 12 above the
    // pivot point. The gap grows with the box, to 18 at a height of 60.
    anchorAt(o, {0.5f, 0.5f}, {0.5f, -0.3f}, {120, 40});
    Image& background = decoration(o);
    background.cornerRadius = 6;
    auto& tip = o.addComponent<ToolTip>();
    Object& text = part(o, "Text");
    RectTransform& tr = engine::rectOf(text);
    tr.stretch();
    // Together with the offset below, this leaves the text 104 by 34 inside the 120 by 40 box.
    tr.setOffsetMin({8, 3});
    tr.setOffsetMax({-8, -3});
    Text& label = text.addComponent<Text>();
    label.richText = true;  // the category line is bold
    label.wrap = false;
    label.alignment = Text::Align::MiddleLeft;
    tip.tooltipText = Handle<Text>(&label);
    tip.background = Handle<Image>(&background);
    return o;
}

Object& title(Object& holder) {
    Object& o = templateObject(holder, "Title");
    plainLabel(o, Text::Align::MiddleCenter);
    return o;
}

// A category's cell: ticks hang from its top edge (the foot of the plot) at
// both sides and the middle; the label hangs below them.
Object& xAxisItem(Object& holder) {
    Object& o = templateObject(holder, "XAxisItem");
    auto& item = o.addComponent<XAxisItem>();
    // x is the position across the cell, from 0 at the left to 1 at the right. The pivot is the
    // tick's top centre, so a side tick, 2 wide, lies half outside the cell and meets its
    // neighbour's tick on the shared edge.
    auto tick = [&o](const char* name, float x) {
        Object& t = part(o, name);
        anchorAt(t, {x, 1}, {0.5f, 1}, {2, 6});
        return Handle<Image>(&decoration(t));
    };
    item.tickLeft = tick("TickLeft", 0);
    item.tickCenter = tick("TickCenter", 0.5f);
    item.tickRight = tick("TickRight", 1);
    Object& label = part(o, "Label");
    anchorAt(label, {0.5f, 1}, {0.5f, 1}, {60, 14});
    item.label = Handle<Text>(&plainLabel(label, Text::Align::MiddleCenter));
    return o;
}

// A value cell: the label is centred on its lower edge, right-aligned
// against the plot.
Object& yAxisItem(Object& holder) {
    Object& o = templateObject(holder, "YAxisItem");
    auto& item = o.addComponent<YAxisItem>();
    Object& label = part(o, "Label");
    // The cell's lower edge marks the value: a label 20 high reaches 10 above and 10 below it.
    alongBottomEdge(label, 20);
    item.label = Handle<Text>(&plainLabel(label, Text::Align::MiddleRight));
    return o;
}

Object& gridLine(Object& holder) {
    Object& o = templateObject(holder, "HorizontalGridLine");
    auto& grid = o.addComponent<HorizontalGridLine>();
    Object& line = part(o, "Line");
    // Uses the same edge as the label in yAxisItem, so in cells of equal height a line and its
    // label share one level.
    alongBottomEdge(line, 1);
    grid.line = Handle<Image>(&decoration(line));
    return o;
}

// Here the image is on the root itself, so the whole rect is the line; gridLine instead draws a
// child along the edge of a cell.
Object& thresholdLine(Object& holder) {
    Object& o = templateObject(holder, "ThresholdLine");
    decoration(o);
    return o;
}

// Stretches like layoutRect but has no layout component, so children keep the positions they are
// given.
Object& blankRect(Object& holder) {
    Object& o = templateObject(holder, "ChartRect");
    engine::rectOf(o).stretch();
    return o;
}

// The chart fills its controller's object, 8 units in from each edge, on a
// white card that covers the whole object.
template <class Kind>
Kind& chartTemplate(Object& holder, std::string name, Handle<Object>& slot) {
    // Only the rect, the card and the kind's component are made here. The component's template
    // handles are still unset when it is returned, and addChartTemplates fills them in.
    Object& o = templateObject(holder, std::move(name));
    RectTransform& r = engine::rectOf(o);
    r.stretch();
    // On a stretched rect sizeDelta is the difference from the parent's size: in a 900 by 500
    // object the chart is 884 by 484.
    r.sizeDelta = {-16, -16};
    Object& card = part(o, "Background");
    RectTransform& cr = engine::rectOf(card);
    cr.stretch();
    // Adds back what the chart gave up, so the card measures 900 by 500 again. The two numbers
    // must change together.
    cr.sizeDelta = {16, 16};
    decoration(card).cornerRadius = 10;
    Kind& kind = o.addComponent<Kind>();
    slot = Handle<Object>(&o);
    return kind;
}

}  // namespace

// A template added here also needs a line in shareFrameTemplates, or bar and line charts will lack
// it.
void addFrameTemplates(ChartBase& base, Object& holder) {
    base.horizontalLayoutRectTemplate = Handle<Object>(
        &layoutRect<engine::HorizontalLayoutGroup>(holder, "HorizontalLayoutRect"));
    base.verticalLayoutRectTemplate = Handle<Object>(
        &layoutRect<engine::VerticalLayoutGroup>(holder, "VerticalLayoutRect"));
    base.blankRectTemplate = Handle<Object>(&blankRect(holder));
    base.verticalLegendRectTemplate = Handle<Object>(
        &legendBox<engine::VerticalLayoutGroup>(holder, "VerticalLegendRect", engine::ChildAlignment::UpperLeft, 2));
    base.horizontalLegendRectTemplate = Handle<Object>(&legendBox<engine::HorizontalLayoutGroup>(
        holder, "HorizontalLegendRect", engine::ChildAlignment::MiddleCenter, 12));
    base.legendItemTemplate = Handle<Object>(&legendItem(holder));
    base.toolTipTemplate = Handle<Object>(&toolTip(holder));
    base.titleTemplate = Handle<Object>(&title(holder));
    base.xAxisItemTemplate = Handle<Object>(&xAxisItem(holder));
    base.yAxisItemTemplate = Handle<Object>(&yAxisItem(holder));
    base.horizontalGridLineTemplate = Handle<Object>(&gridLine(holder));
    base.thresholdLineTemplate = Handle<Object>(&thresholdLine(holder));
}

namespace {

// The three kinds share one set of frame templates.
void shareFrameTemplates(const ChartBase& from, ChartBase& to) {
    // Copies handles, not objects, so a change to a frame template shows in all three kinds.
    to.horizontalLayoutRectTemplate = from.horizontalLayoutRectTemplate;
    to.verticalLayoutRectTemplate = from.verticalLayoutRectTemplate;
    to.blankRectTemplate = from.blankRectTemplate;
    to.verticalLegendRectTemplate = from.verticalLegendRectTemplate;
    to.horizontalLegendRectTemplate = from.horizontalLegendRectTemplate;
    to.legendItemTemplate = from.legendItemTemplate;
    to.toolTipTemplate = from.toolTipTemplate;
    to.titleTemplate = from.titleTemplate;
    to.xAxisItemTemplate = from.xAxisItemTemplate;
    to.yAxisItemTemplate = from.yAxisItemTemplate;
    to.horizontalGridLineTemplate = from.horizontalGridLineTemplate;
    to.thresholdLineTemplate = from.thresholdLineTemplate;
}

}  // namespace

void addChartTemplates(Chart& chart, Object& holder) {
    // Each call also sets the matching handle on chart through its last argument. The returned
    // references are used further down, after more objects have been added under the holder.
    auto& pie = chartTemplate<PieChart>(holder, "PieChartTemplate", chart.pieChartTemplate);
    auto& bar = chartTemplate<BarChart>(holder, "BarChartTemplate", chart.barChartTemplate);
    auto& line = chartTemplate<LineChart>(holder, "LineChartTemplate", chart.lineChartTemplate);
    // Must run before the two shares below, which would otherwise copy unset handles into bar and
    // line.
    addFrameTemplates(pie, holder);
    shareFrameTemplates(pie, bar);
    shareFrameTemplates(pie, line);
    // Item templates differ by kind, so each component gets its own set and nothing is shared.
    addPieItemTemplates(pie, holder);
    addBarItemTemplates(bar, holder);
    addLineItemTemplates(line, holder);
}

}  // namespace ondrel::charts
