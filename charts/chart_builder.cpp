#include "charts/chart_builder.h"

#include "charts/chart_templates.h"
#include "engine/core/app.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::charts {

ChartParts addChart(engine::Object& parent, std::string name, kit::Box b, ChartType type) {
    engine::App& app = parent.app();
    engine::Object& o = app.createObject(std::move(name), &parent);
    kit::place(o, b);
    auto& options = o.addComponent<Options>();
    // A solid tooltip: through a see-through one the labels it covers
    // mingle with its own letters.
    options.toolTip.backgroundColor.a = 1;
    auto& data = o.addComponent<SeriesData>();
    auto& chart = o.addComponent<Chart>();
    chart.chartType = type;
    chart.options = engine::Handle<Options>(&options);
    chart.seriesData = engine::Handle<SeriesData>(&data);
    engine::Object& holder = app.createObject("Plantillas", &o);
    holder.setActive(false);
    addChartTemplates(chart, holder);
    return {chart, options, data};
}

}  // namespace ondrel::charts
