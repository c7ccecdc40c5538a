#pragma once
// One category of a bar chart: its bars side by side on the zero line.
#include <string>
#include <vector>

#include "charts/chart_base.h"
#include "charts/chart_item.h"

namespace ondrel::charts {

class BarChart;

class BarChartItem : public ChartItem {
public:
    ENGINE_CLONEABLE(BarChartItem)
    engine::Handle<engine::Object> barTemplate;
    engine::Handle<engine::RectTransform> zeroLine;
    std::vector<DataRef> dataList;
    engine::Handle<BarChart> parentChart;
    std::string category;
    std::vector<engine::Handle<engine::Image>> barList;

    void UpdateItem(float barWidth, float zeroRatio);
    void UpdateToolTip(bool) override {}
    // Just below the top of each shown bar.
    std::vector<engine::Vec2> hoverSpots() const override;
    ChartBase* chartBase() const override;
    void remap(const engine::CloneMap& map) override;

private:
    void lineUpBars(float barWidth);
};

}  // namespace ondrel::charts
