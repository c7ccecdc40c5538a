/*
 * Sizes and colours one legend entry and passes its clicks to the chart as the index of its
 * series. Both parentChart and linkedIndex have to be set before SetStatus or a click can work on
 * the right series; with no chart, both do nothing.
 */
#include "charts/legend_item.h"

#include "charts/chart_base.h"
#include "charts/chart_helper.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {

void LegendItem::awake() {
    // Templates stay inactive and never wake, so only a made entry binds
    // its own button.
    button = object().getComponent<engine::Button>();
    if (auto* b = button.get()) b->onClick.bind(*this, &LegendItem::OnClickLegendItem);
}

void LegendItem::SetRectSize(engine::Vec2 size) { engine::rectOf(object()).setSize(size); }

void LegendItem::SetIconSize(engine::Vec2 size) {
    if (auto* i = icon.get()) i->rect().setSize(size);
}

void LegendItem::SetStatus(bool isOn) {
    ChartBase* chart = parentChart.get();
    if (!chart || !chart->options) return;
    const Options& o = *chart->options;
    // Switched off, icon and text share the dimmed colour; switched on, only the icon takes the
    // series colour and the text keeps the legend's font colour.
    engine::Color iconColor = isOn ? o.paletteColor(linkedIndex) : o.legend.dimmedColor;
    engine::Color textColor = isOn ? o.legend.fontColor : o.legend.dimmedColor;
    if (auto* i = icon.get()) i->color = iconColor;
    if (auto* t = text.get()) t->color = textColor;
}

void LegendItem::OnClickLegendItem() {
    if (auto* chart = parentChart.get()) chart->UpdateLegend(linkedIndex);
}

// Redirects the handles after cloning; linkedIndex is a plain number and needs no mapping.
void LegendItem::remap(const engine::CloneMap& map) {
    text.remap(map);
    icon.remap(map);
    button.remap(map);
    parentChart.remap(map);
}

}  // namespace ondrel::charts
