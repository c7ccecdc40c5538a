/*
 * Draws one category of a line chart: a point per value, the segments towards the next category
 * and the tooltip text. UpdateItem must have run on both items before UpdateLine, which reads the
 * points of each. The same index stands for the same series in dataList, pointList and the chart's
 * series, and several loops rely on that. Points and segments are copied into the chart's plot,
 * not into the item.
 */
#include "charts/line_chart_item.h"

#include <cmath>

#include "charts/chart_helper.h"
#include "charts/plot_geometry.h"
#include "charts/tool_tip.h"
#include "engine/core/object.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::charts {
namespace {

// Tooltip digits: fewer for larger values, and below 1 two past the first
// significant decimal.
int tooltipDecimals(float value) {
    const float a = std::fabs(value);
    // Works on the absolute value, so -250 gets no decimals just as 250 does. The limits are
    // inclusive: 10 gets one decimal, 9.99 two.
    if (a >= 100) return 0;
    if (a >= 10) return 1;
    if (a >= 1) return 2;
    return Helper::FindFloatDisplayPrecision(a) + 2;
}

}  // namespace

void LineChartItem::UpdateItem(float x, float /*zeroRatio*/) {
    ChartBase* chart = parentChart.get();
    if (!chart || !chart->options || !chart->seriesData || !chart->chartRect) return;
    const auto& series = chart->seriesData->series;
    const float pointSize = chart->options->plotOptions.lineChartOption.pointSize;
    const float plotHeight = chart->plotSize().y;
    for (size_t s = 0; s < dataList.size(); ++s) {
        engine::Object* point = copyOf(pointTemplate, chart->chartRect->object());
        if (!point) return;
        auto* image = point->getComponent<engine::Image>();
        if (image) image->color = chart->options->paletteColor(static_cast<int>(s));
        engine::RectTransform& r = engine::rectOf(*point);
        r.setSize({pointSize, pointSize});
        // Measured from the lower left corner of the plot: a ratio of 0.25 in a plot 200 high puts
        // the point at 50.
        r.anchoredPosition = {x, valueRatio(*chart, dataList[s]->value) * plotHeight};
        // Added even when the image is null or the point is about to be hidden, since skipping one
        // would shift the index of every later series.
        pointList.emplace_back(image);
        const bool shown = s < series.size() && series[s].show && dataList[s]->show;
        if (!shown) point->setActive(false);
    }
}

void LineChartItem::UpdateLine(LineChartItem& nextItem) {
    ChartBase* chart = parentChart.get();
    if (!chart || !chart->options || !chart->seriesData || !chart->chartRect) return;
    const auto& series = chart->seriesData->series;
    const float width = chart->options->plotOptions.lineChartOption.lineWidth;
    for (size_t s = 0; s < dataList.size() && s < series.size(); ++s) {
        // Skips only this series; those after it can still get their segments. The size checks
        // matter when making the points stopped early on either item.
        if (!series[s].show || !dataList[s]->show || s >= pointList.size() || s >= nextItem.pointList.size()) continue;
        engine::Object* line = copyOf(lineTemplate, chart->chartRect->object());
        if (!line) return;
        auto* image = line->getComponent<engine::Image>();
        if (image) image->color = chart->options->paletteColor(static_cast<int>(s));
        stretchBetween(engine::rectOf(*line), positionOf(pointList[s]), positionOf(nextItem.pointList[s]), width);
        lineList.emplace_back(image);
    }
    // Above the segments made so far, series 0 frontmost.
    for (size_t s = pointList.size(); s-- > 0;)
        if (pointList[s]) pointList[s]->object().setAsLastSibling();
}

void LineChartItem::UpdateToolTip(bool show) {
    // A call with show false ends here, after the tooltip object has been dealt with. The lines
    // below use chart and tip unchecked, so they count on a true result to mean that both exist.
    if (!showTooltipObject(show) || !show) return;
    ChartBase* chart = parentChart.get();
    ToolTip* tip = chart->tooltip.get();
    engine::Text* text = tip->tooltipText.get();
    if (!text) return;
    const auto& series = chart->seriesData->series;
    const std::string& unit = chart->options->yAxis.unit;
    std::string lines = "<b>" + category + "</b>";
    for (size_t s = 0; s < dataList.size() && s < series.size(); ++s) {
        // A line switched off by its colour's alpha is no more listed than a hidden series.
        if (!series[s].show || chart->options->paletteColor(static_cast<int>(s)).a <= 0) continue;
        const bool whole = chart->options->toolTip.wholeNumbers;
        // Rounds halves away from zero before formatting, so 2.5 is listed as 3 and -2.5 as -3.
        const float v = whole ? std::round(dataList[s]->value) : dataList[s]->value;
        // With the unit "kg", a value of 42.57 in Series01 reads "Series01: 42.6 kg".
        lines += "\n" + series[s].name + ": " +
                 engine::formatN(v, whole ? 0 : tooltipDecimals(v), engine::Culture::Invariant) + " " + unit;
    }
    tip->show(lines);
}

std::vector<engine::Vec2> LineChartItem::hoverSpots() const {
    std::vector<engine::Vec2> out;
    for (const auto& point : pointList)
        if (point && point->object().activeInHierarchy() && point->color.a > 0)
            out.push_back(point->rect().screenCenter());
    return out;
}

// Only handles set on the template need mapping here; pointList and lineList are filled later, on
// the made items.
void LineChartItem::remap(const engine::CloneMap& map) {
    ChartItem::remap(map);
    pointTemplate.remap(map);
    lineTemplate.remap(map);
    parentChart.remap(map);
}

}  // namespace ondrel::charts
