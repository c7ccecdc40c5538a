/*
 * Lays out a bar chart by category. InitItems works out one slot width for the whole chart, then
 * adds one item per category to a row and has it draw its own bars. The items read the options,
 * series and plot size back through their parent handle.
 */
#include "charts/bar_chart.h"

#include <algorithm>

#include "charts/bar_chart_item.h"
#include "charts/plot_geometry.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::charts {
namespace {

// Width of one bar slot: the option, or less where the category row is
// too narrow for every series' bar.
float slotWidth(float barWidth, float rowWidth, size_t categories, size_t series) {
    if (categories == 0 || series == 0) return barWidth;
    // With 31 categories of 2 series on a row 620 wide this is 620 / 31 / 2 x 0.9 = 9, which beats
    // an option of 10.
    const float fit = rowWidth / static_cast<float>(categories) / static_cast<float>(series) * 0.9f;
    return std::max(0.f, std::min(barWidth, finiteOr(fit, barWidth)));
}

}  // namespace

void BarChart::Init() { InitValueRange(); }

void BarChart::InitItems() {
    if (!options || !seriesData) return;
    engine::Object* row = makeItemRow(*this);
    if (!row) return;
    const auto& categories = seriesData->categories;
    const float rowWidth = xAxisRect ? xAxisRect->size().x : plotSize().x;
    const float slot = slotWidth(options->plotOptions.barChartOption.barWidth, rowWidth, categories.size(),
                                 seriesData->series.size());
    for (size_t i = 0; i < categories.size(); ++i) {
        engine::Object* copy = makeItem(*this, *row);
        auto* item = copy ? copy->getComponent<BarChartItem>() : nullptr;
        if (!item) return;
        // Has to be set before UpdateItem, which returns without drawing when it has no parent.
        item->parentChart = engine::Handle<BarChart>(this);
        item->category = categories[i];
        item->dataList = valuesAt(*seriesData, i);
        item->UpdateItem(slot, zeroRatio);
        itemList.emplace_back(item);
    }
}

}  // namespace ondrel::charts
