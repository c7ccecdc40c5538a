#pragma once
// A chart placed on a screen: an object with its Chart, Options and
// SeriesData, and the templates it builds from (kept in an inactive child).
#include <string>

#include "charts/chart.h"
#include "core/widgets/ui_kit.h"

namespace ondrel::charts {

struct ChartParts {
    Chart& chart;
    Options& options;
    SeriesData& data;
};

// The chart draws on its first frame (Chart::start); fill `data` and write
// `options` before that, or call UpdateChart after changing them.
ChartParts addChart(engine::Object& parent, std::string name, kit::Box b, ChartType type);

}  // namespace ondrel::charts
