#pragma once
// A pie chart: one slice per series, sized by its first value, with
// optional labels spread around the pie.
#include "charts/chart_base.h"

namespace ondrel::charts {

class PieChartItem;

class PieChart : public ChartBase {
public:
    ENGINE_CLONEABLE(PieChart)
    engine::Handle<PieChartItem> item;

    void InitItems() override;
};

}  // namespace ondrel::charts
