/*
 * Keeps one drawn chart under this object and replaces it whenever UpdateChart is called. A
 * rebuild destroys the old copy, instantiates the template for the chosen type and hands it the
 * options, the data and itself before its own UpdateChart lays it out. On each update the tooltip
 * is moved, and resting is true while none shows.
 */
#include "charts/chart.h"

#include "charts/chart_base.h"
#include "charts/tool_tip.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel::charts {

void Chart::start() {
    // In a scroll view, the chart's fixed frame follows every move of it.
    if (auto* scroll = object().getComponentInParent<engine::ScrollRect>())
        scroll->onValueChanged.bind(*this, [](Chart& c) {
            if (c.chart) c.chart->followScroll();
        });
    UpdateChart();
}

void Chart::update() {
    if (auto* c = chart.get()) c->UpdateTooltip();
}

// The tooltip follows the pointer only while it shows.
bool Chart::resting() const {
    const ChartBase* c = chart.get();
    const ToolTip* tip = c ? c->tooltip.get() : nullptr;
    return !tip || !tip->object().activeInHierarchy();
}

void Chart::UpdateChart() {
    Clear();
    const engine::Handle<engine::Object>* pick[] = {&pieChartTemplate, &barChartTemplate, &lineChartTemplate};
    int type = static_cast<int>(chartType);
    engine::Object* tpl = type >= 0 && type < 3 ? pick[type]->get() : nullptr;
    // The old chart is already cleared at this point, so a missing template leaves nothing drawn.
    if (!tpl) {
        engine::Log::write("Chart: no template for chart type " + std::to_string(type));
        return;
    }
    engine::Object& copy = app().instantiate(*tpl, &object());
    copy.setActive(true);
    ChartBase* base = copy.getComponent<ChartBase>();
    if (!base) {
        engine::Log::write("Chart: the template '" + tpl->name() + "' has no chart component");
        copy.destroy();
        return;
    }
    chart = base;
    // These go in before the build, which returns at once without options or data and reads the
    // chart type through controller.
    base->options = options;
    base->seriesData = seriesData;
    base->controller = this;
    base->UpdateChart();
}

void Chart::Clear() {
    if (auto* c = chart.get()) c->object().destroy();
    chart = nullptr;
}

}  // namespace ondrel::charts
