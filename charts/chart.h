#pragma once
// The chart controller: which kind of chart to draw, and the rebuild that
// throws the previous drawing away and builds a new one from a template.
#include "charts/options.h"
#include "charts/series_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace ondrel::charts {

class ChartBase;

enum class ChartType { PieChart = 0, BarChart = 1, LineChart = 2 };

class Chart : public engine::Component {
public:
    engine::Handle<engine::Object> pieChartTemplate;
    engine::Handle<engine::Object> barChartTemplate;
    engine::Handle<engine::Object> lineChartTemplate;
    engine::Handle<ChartBase> chart;
    ChartType chartType = ChartType::PieChart;
    engine::Handle<Options> options;
    engine::Handle<SeriesData> seriesData;

    void UpdateChart();
    void Clear();

    void start() override;
    void update() override;
    bool resting() const override;
};

}  // namespace ondrel::charts
