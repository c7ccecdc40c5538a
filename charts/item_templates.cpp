/*
 * Builds the inactive objects from which the charts make their items. Each function first creates
 * the templates for the drawn parts, then an item template whose component holds handles to them,
 * and last sets the item template on the chart. The holder must outlive that use, since the chart
 * and the item components only refer to the objects by handle.
 */
#include "charts/item_templates.h"

#include <string>

#include "charts/bar_chart.h"
#include "charts/bar_chart_item.h"
#include "charts/line_chart.h"
#include "charts/line_chart_item.h"
#include "charts/pie_chart.h"
#include "charts/pie_chart_item.h"
#include "charts/template_parts.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {
namespace {

using namespace templates;

using engine::Handle;
using engine::Image;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;

// An inactive template object around a point of its parent.
Object& pointTemplate(Object& holder, std::string name, Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    Object& o = templateObject(holder, std::move(name));
    // The size of 10 by 10 is only a start; a line chart's points, for example, get their size
    // from the options when they are made.
    anchorAt(o, anchor, pivot, {10, 10});
    return o;
}

// The item's background: clear until the pointer is over it, and the
// part of the item that takes the pointer.
Image& itemBackground(Object& o) {
    Image& image = o.addComponent<Image>();
    image.color = engine::Color::clear();
    return image;
}

}  // namespace

void addBarItemTemplates(BarChart& chart, Object& holder) {
    Object& bar = pointTemplate(holder, "Barra", {0.5f, 0.5f}, {0.5f, 0});  // grows up from its foot
    decoration(bar);

    Object& item = pointTemplate(holder, "BarItem");
    auto& barItem = item.addComponent<BarChartItem>();
    barItem.itemImage = Handle<Image>(&itemBackground(item));
    barItem.barTemplate = Handle<Object>(&bar);
    // Unlike the bar template, the zero line is made on the item itself rather than on the holder.
    Object& zeroLine = part(item, "LineaCero");
    alongBottomEdge(zeroLine, 0);
    // The item lines its bars up on it, centred as a group.
    barItem.zeroLine = Handle<RectTransform>(&engine::rectOf(zeroLine));
    chart.itemTemplate = Handle<Object>(&item);
}

void addLineItemTemplates(LineChart& chart, Object& holder) {
    // Anchored to the lower left corner because the line item places points by their distance from
    // the left and bottom of the plot. With the default centre anchor, a plot of 400 by 200 would
    // show every point 200 too far right and 100 too high.
    Object& point = pointTemplate(holder, "Punto", {0, 0});
    decoration(point).cornerRadius = 1000;  // a round dot at any size
    // Segments take the same corner anchor, since they are laid between point positions.
    Object& segment = pointTemplate(holder, "Segmento", {0, 0});
    decoration(segment);

    Object& shade = pointTemplate(holder, "Sombra");
    // Stretching replaces the point anchor, because the shade's texture is made for the size of
    // the whole plot.
    engine::rectOf(shade).stretch();
    shade.addComponent<engine::RawImage>().raycastTarget = false;
    // The shade is set on the chart and not on the item, because it is made once per series and
    // spans all categories.
    chart.shadeTemplate = Handle<Object>(&shade);

    Object& item = pointTemplate(holder, "LineItem");
    auto& lineItem = item.addComponent<LineChartItem>();
    lineItem.itemImage = Handle<Image>(&itemBackground(item));
    lineItem.pointTemplate = Handle<Object>(&point);
    lineItem.lineTemplate = Handle<Object>(&segment);
    chart.itemTemplate = Handle<Object>(&item);
}

void addPieItemTemplates(PieChart& chart, Object& holder) {
    Object& slice = pointTemplate(holder, "Rebanada");
    engine::rectOf(slice).stretch();
    Image& fill = decoration(slice);
    // Each slice is a full circle of which only a part is shown, starting at the top and running
    // clockwise.
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillOrigin = Image::Origin360::Top;
    fill.fillClockwise = true;

    Object& label = pointTemplate(holder, "EtiquetaRebanada");
    plainLabel(label, engine::Text::Align::MiddleCenter);  // series names are shown as written

    Object& leader = pointTemplate(holder, "LineaGuia");
    decoration(leader);

    Object& item = pointTemplate(holder, "PieItem");
    auto& pie = item.addComponent<PieChartItem>();
    pie.itemImage = Handle<Image>(&itemBackground(item));
    pie.rectTransform = Handle<RectTransform>(&engine::rectOf(item));
    pie.circleTemplate = Handle<Object>(&slice);
    pie.labelTemplate = Handle<Object>(&label);
    pie.labelLineTemplate = Handle<Object>(&leader);
    chart.itemTemplate = Handle<Object>(&item);
}

}  // namespace ondrel::charts
