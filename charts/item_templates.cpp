#include "charts/item_templates.h"

#include <string>

#include "charts/bar_chart.h"
#include "charts/bar_chart_item.h"
#include "charts/line_chart.h"
#include "charts/line_chart_item.h"
#include "charts/pie_chart.h"
#include "charts/pie_chart_item.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {
namespace {

using engine::Handle;
using engine::Image;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;

// An inactive template object under `parent` with a rect around its centre.
Object& templateObject(Object& parent, std::string name, Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    Object& o = parent.app().createObject(std::move(name), &parent);
    RectTransform& r = engine::rectOf(o);
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = pivot;
    r.sizeDelta = {10, 10};
    o.setActive(false);
    return o;
}

// A solid white image the chart colours; it never takes the pointer.
Image& plainImage(Object& o) {
    Image& image = o.addComponent<Image>();
    image.raycastTarget = false;
    return image;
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
    Object& bar = templateObject(holder, "Barra", {0.5f, 0.5f}, {0.5f, 0});  // grows up from its foot
    plainImage(bar);

    Object& item = templateObject(holder, "BarItem");
    auto& barItem = item.addComponent<BarChartItem>();
    barItem.itemImage = Handle<Image>(&itemBackground(item));
    barItem.barTemplate = Handle<Object>(&bar);
    Object& zeroLine = item.app().createObject("LineaCero", &item);
    auto& line = engine::rectOf(zeroLine);
    line.anchorMin = {0, 0};
    line.anchorMax = {1, 0};
    line.sizeDelta = {0, 0};
    // The item lines its bars up on it, centred as a group.
    barItem.zeroLine = Handle<RectTransform>(&line);
    chart.itemTemplate = Handle<Object>(&item);
}

void addLineItemTemplates(LineChart& chart, Object& holder) {
    Object& point = templateObject(holder, "Punto", {0, 0});
    plainImage(point).cornerRadius = 1000;  // a round dot at any size
    Object& segment = templateObject(holder, "Segmento", {0, 0});
    plainImage(segment);

    Object& shade = templateObject(holder, "Sombra");
    engine::rectOf(shade).stretch();
    shade.addComponent<engine::RawImage>().raycastTarget = false;
    chart.shadeTemplate = Handle<Object>(&shade);

    Object& item = templateObject(holder, "LineItem");
    auto& lineItem = item.addComponent<LineChartItem>();
    lineItem.itemImage = Handle<Image>(&itemBackground(item));
    lineItem.pointTemplate = Handle<Object>(&point);
    lineItem.lineTemplate = Handle<Object>(&segment);
    chart.itemTemplate = Handle<Object>(&item);
}

void addPieItemTemplates(PieChart& chart, Object& holder) {
    Object& slice = templateObject(holder, "Rebanada");
    engine::rectOf(slice).stretch();
    Image& fill = plainImage(slice);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillOrigin = Image::Origin360::Top;
    fill.fillClockwise = true;

    Object& label = templateObject(holder, "EtiquetaRebanada");
    auto& text = label.addComponent<engine::Text>();
    text.richText = false;  // series names are shown as written
    text.wrap = false;
    text.alignment = engine::Text::Align::MiddleCenter;

    Object& leader = templateObject(holder, "LineaGuia");
    plainImage(leader);

    Object& item = templateObject(holder, "PieItem");
    auto& pie = item.addComponent<PieChartItem>();
    pie.itemImage = Handle<Image>(&itemBackground(item));
    pie.rectTransform = Handle<RectTransform>(&engine::rectOf(item));
    pie.circleTemplate = Handle<Object>(&slice);
    pie.labelTemplate = Handle<Object>(&label);
    pie.labelLineTemplate = Handle<Object>(&leader);
    chart.itemTemplate = Handle<Object>(&item);
}

}  // namespace ondrel::charts
