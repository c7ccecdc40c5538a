#include "charts/bar_chart_item.h"

#include "charts/bar_chart.h"
#include "charts/plot_geometry.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::charts {

ChartBase* BarChartItem::chartBase() const { return parentChart.get(); }

void BarChartItem::UpdateItem(float barWidth, float zeroRatio) {
    BarChart* chart = parentChart.get();
    if (!chart || !chart->options || !chart->seriesData || !zeroLine) return;
    const float ratio = finiteOr(zeroRatio, 0);
    zeroLine->anchorMin = {0, ratio};
    zeroLine->anchorMax = {1, ratio};
    zeroLine->sizeDelta = {0, 0};
    zeroLine->anchoredPosition = {0, 0};

    const auto& series = chart->seriesData->series;
    const float plotHeight = chart->plotSize().y;
    for (size_t k = 0; k < dataList.size() && k < series.size(); ++k) {
        if (!series[k].show) continue;  // a hidden series gets no bar at all
        engine::Object* bar = copyOf(barTemplate, zeroLine->object());
        if (!bar) return;
        auto* image = bar->getComponent<engine::Image>();
        if (image) image->color = chart->options->paletteColor(static_cast<int>(k));
        float f = (valueRatio(*chart, dataList[k]->value) - ratio) * plotHeight;
        if (f < 0) {
            bar->transform.localScale = {1, -1, 1};  // hangs below the zero line
            f = -f;
        }
        engine::rectOf(*bar).setSize({barWidth * 0.8f, f});
        if (image) barList.emplace_back(image);
        if (!dataList[k]->show) bar->setActive(false);
    }
    lineUpBars(barWidth);
}

// The shown bars side by side on the zero line, a fifth of a slot apart,
// centred as a group over the item (what a row layout would do, without
// the cost of one layout group per category at every frame).
void BarChartItem::lineUpBars(float barWidth) {
    std::vector<engine::RectTransform*> shown;
    for (const auto& bar : barList)
        if (bar && bar->object().activeSelf()) shown.push_back(&engine::rectOf(bar->object()));
    const float width = barWidth * 0.8f, gap = barWidth * 0.2f;
    float left = -(static_cast<float>(shown.size()) * barWidth - gap) / 2;
    for (engine::RectTransform* r : shown) {
        r->anchorMin = r->anchorMax = {0.5f, 0.5f};
        r->anchoredPosition = {left + r->pivot.x * width, 0};
        left += barWidth;
    }
}

std::vector<engine::Vec2> BarChartItem::hoverSpots() const {
    std::vector<engine::Vec2> out;
    for (const auto& bar : barList) {
        if (!bar || !bar->object().activeInHierarchy()) continue;
        const engine::RectTransform& r = bar->rect();
        const engine::Rect local = r.rect();
        // The end away from the zero line, whichever way the bar hangs.
        out.push_back(r.localToScreen().apply({local.center().x, local.y + local.h * 0.9f}));
    }
    return out;
}

void BarChartItem::remap(const engine::CloneMap& map) {
    ChartItem::remap(map);
    barTemplate.remap(map);
    zeroLine.remap(map);
    parentChart.remap(map);
}

}  // namespace ondrel::charts
