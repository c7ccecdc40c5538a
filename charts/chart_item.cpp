/*
 * Turns the pointer entering or leaving a chart item into a highlight and a tooltip change. Both
 * handlers set the highlight first, then call the UpdateToolTip of the concrete item kind, which
 * can use showTooltipObject to switch the chart's shared tooltip.
 */
#include "charts/chart_item.h"

#include "charts/chart_base.h"
#include "charts/options.h"
#include "charts/tool_tip.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace ondrel::charts {

void ChartItem::SetHighLight(bool highlight) {
    ChartBase* chart = chartBase();
    engine::Image* image = itemImage.get();
    if (!chart || !chart->options || !image) return;
    Color c = chart->options->plotOptions.itemHighlightColor;
    // Only the alpha drops to 0, so the image stays enabled and merely turns invisible.
    if (!highlight) c.a = 0;
    image->color = c;
}

void ChartItem::onPointerEnter(engine::PointerEvent&) {
    SetHighLight(true);
    UpdateToolTip(true);
}

void ChartItem::onPointerExit(engine::PointerEvent&) {
    SetHighLight(false);
    UpdateToolTip(false);
}

bool ChartItem::showTooltipObject(bool show) const {
    ChartBase* chart = chartBase();
    ToolTip* tip = chart ? chart->tooltip.get() : nullptr;
    if (!tip) return false;
    // A tooltip was found, so chart is not null here; missing options hide the tooltip.
    tip->object().setActive(show && chart->options && chart->options->toolTip.enable);
    return true;
}

void ChartItem::remap(const engine::CloneMap& map) { itemImage.remap(map); }

}  // namespace ondrel::charts
