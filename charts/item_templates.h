#pragma once
// Scene data of the chart items: the item template of each kind and the
// bar, point, segment, shade, slice, label and leader-line templates.
namespace engine {
class Object;
}

namespace ondrel::charts {

class BarChart;
class LineChart;
class PieChart;

// Each adds its templates as inactive children of `holder` (outside the
// chart template) and sets them on the chart component.
void addBarItemTemplates(BarChart& chart, engine::Object& holder);
void addLineItemTemplates(LineChart& chart, engine::Object& holder);
void addPieItemTemplates(PieChart& chart, engine::Object& holder);

}  // namespace ondrel::charts
