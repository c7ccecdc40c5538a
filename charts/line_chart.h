#pragma once
// A line chart: one point per series at every category, joined by
// segments, optionally shaded down to the zero line.
#include <vector>

#include "charts/chart_base.h"

namespace engine {
class RawImage;
}

namespace ondrel::charts {

class LineChartItem;

class LineChart : public ChartBase {
public:
    ENGINE_CLONEABLE(LineChart)
    engine::Handle<engine::Object> shadeTemplate;
    std::vector<engine::Handle<LineChartItem>> itemList;
    std::vector<engine::Handle<engine::RawImage>> itemShadeList;

    void Init() override;
    void InitItems() override;
    void remap(const engine::CloneMap& map) override;
};

}  // namespace ondrel::charts
