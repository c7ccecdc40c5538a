#pragma once
// Scene data of the charts: the template objects a Chart copies to build
// a pie, bar or line chart, with every smaller template they carry.
#include "charts/chart.h"

namespace engine {
class Object;
}

namespace ondrel::charts {

class ChartBase;

// Builds the three chart templates as inactive children of `holder` and
// sets them on `chart`.
void addChartTemplates(Chart& chart, engine::Object& holder);

// The frame templates every kind shares (layout rects, legend, tooltip,
// titles, axis items, grid and threshold lines), as inactive children of
// `holder`, set on `base`. They stay outside the chart template, so a
// built chart does not carry copies of them.
void addFrameTemplates(ChartBase& base, engine::Object& holder);

}  // namespace ondrel::charts
