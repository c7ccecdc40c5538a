#pragma once
// One category column of a line chart: its points, the segments to the
// next column, and the tooltip with every shown value.
#include <string>
#include <vector>

#include "charts/chart_base.h"
#include "charts/chart_item.h"

namespace ondrel::charts {

class LineChartItem : public ChartItem {
public:
    ENGINE_CLONEABLE(LineChartItem)
    engine::Handle<engine::Object> pointTemplate;
    engine::Handle<engine::Object> lineTemplate;
    std::vector<DataRef> dataList;
    engine::Handle<ChartBase> parentChart;
    std::string category;
    std::vector<engine::Handle<engine::Image>> pointList;
    std::vector<engine::Handle<engine::Image>> lineList;

    void UpdateItem(float x, float zeroRatio);
    void UpdateLine(LineChartItem& nextItem);
    void UpdateToolTip(bool show) override;
    // Each point drawn.
    std::vector<engine::Vec2> hoverSpots() const override;
    ChartBase* chartBase() const override { return parentChart.get(); }
    void remap(const engine::CloneMap& map) override;
};

}  // namespace ondrel::charts
