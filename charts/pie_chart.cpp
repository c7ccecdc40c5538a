/*
 * Creates the single item that draws the whole pie, hands it one value per series and lets it size
 * itself to the plot.
 */
#include "charts/pie_chart.h"

#include <algorithm>

#include "charts/pie_chart_item.h"
#include "charts/plot_geometry.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::charts {

void PieChart::InitItems() {
    if (!chartRect || !options || !seriesData) return;
    engine::Object* copy = copyOf(itemTemplate, chartRect->object());
    auto* pie = copy ? copy->getComponent<PieChartItem>() : nullptr;
    if (!pie) return;
    item = engine::Handle<PieChartItem>(pie);
    pie->parentChart = engine::Handle<ChartBase>(this);
    for (const Series& s : seriesData->series) {
        // An empty series counts as a value 0.
        const DataRef first = s.data.empty() ? nullptr : s.data[0];
        // Zero, negative and NaN values become 0 instead of being dropped, so dataList keeps the
        // series' indexes.
        if (first && first->value > 0)
            pie->dataList.push_back(first);
        else
            pie->dataList.push_back(std::make_shared<Data>(Data{first ? first->name : "", 0, true}));
    }
    const engine::Vec2 plot = plotSize();
    // A 400 by 300 plot gives a pie of 270.
    pie->UpdateItem(0.9f * std::max(0.f, std::min(plot.x, plot.y)));
}

}  // namespace ondrel::charts
