/*
 * Turns values into positions and templates into placed objects for the chart items. makeItemRow
 * lays a row over the plot, and makeItem then fills it with items of equal width. Missing
 * templates give a null result instead of a failure, which callers must check.
 */
#include "charts/plot_geometry.h"

#include <cmath>
#include <numbers>

#include "charts/chart_base.h"
#include "engine/core/app.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::charts {

engine::Object* copyOf(const engine::Handle<engine::Object>& tpl, engine::Object& parent) {
    if (!tpl) return nullptr;
    engine::Object& copy = parent.app().instantiate(*tpl, &parent);
    // Templates are kept inactive, so the copy has to be switched on.
    copy.setActive(true);
    return &copy;
}

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

float valueRatio(const ChartBase& chart, float value) {
    const float span = chart.maxRange - chart.minRange;
    // Written as a negated comparison so that a span that is not a number is caught too. Values
    // outside the range are not clamped: with 10 to 30, 15 gives 0.25 and 40 gives 1.5.
    if (!(span > 0) || !std::isfinite(span)) return 0;
    return finiteOr((value - chart.minRange) / span, 0);
}

std::vector<DataRef> valuesAt(const SeriesData& data, size_t i) {
    std::vector<DataRef> out;
    out.reserve(data.series.size());
    for (const Series& s : data.series)
        out.push_back(i < s.data.size() && s.data[i] ? s.data[i] : std::make_shared<Data>(Data{"None", 0, true}));
    return out;
}

engine::Object* makeItemRow(ChartBase& chart) {
    if (!chart.chartRect) return nullptr;
    engine::Object* row = copyOf(chart.horizontalLayoutRectTemplate, chart.chartRect->object());
    if (!row) return nullptr;
    chart.itemRect = engine::Handle<engine::RectTransform>(&engine::rectOf(*row));
    chart.itemRect->stretch();
    return row;
}

engine::Object* makeItem(ChartBase& chart, engine::Object& row) {
    engine::Object* item = copyOf(chart.itemTemplate, row);
    if (!item) return nullptr;
    const size_t n = chart.seriesData->categories.size();
    const engine::Vec2 plot = chart.plotSize();
    // Without categories the width is 0, which avoids dividing by zero.
    engine::rectOf(*item).setSize({n ? plot.x / static_cast<float>(n) : 0.f, plot.y});
    return item;
}

// From (0, 0) to (15, -15) the angle is atan2(-15, -15), or -135 degrees. Equal points give length
// 0 and no turn.
void stretchBetween(engine::RectTransform& r, engine::Vec2 a, engine::Vec2 b, float width) {
    const engine::Vec2 d = b - a;
    r.anchoredPosition = (a + b) / 2;
    r.setSize({width, d.length()});
    // Turning (0, 1) counter-clockwise by t gives (-sin t, cos t).
    const float degrees = d.length() > 0 ? std::atan2(-d.x, d.y) * 180.f / std::numbers::pi_v<float> : 0.f;
    r.object().transform.localRotationZ = degrees;
}

}  // namespace ondrel::charts
