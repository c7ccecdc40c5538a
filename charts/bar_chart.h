#pragma once
// A bar chart: one group of bars per category, one bar per shown series,
// standing on the zero line.
#include <vector>

#include "charts/chart_base.h"

namespace ondrel::charts {

class BarChartItem;

class BarChart : public ChartBase {
public:
    ENGINE_CLONEABLE(BarChart)
    std::vector<engine::Handle<BarChartItem>> itemList;

    void Init() override;
    void InitItems() override;
};

}  // namespace ondrel::charts
