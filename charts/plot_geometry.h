#pragma once
// Helpers the chart items share: copying a template, the height of a
// value in the plot, filled-in values, and stretching an image between two
// points (line segments and leader lines).
#include <cstddef>
#include <vector>

#include "charts/series_data.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Object;
}  // namespace engine

namespace ondrel::charts {

class ChartBase;

// An active copy of `tpl` under `parent`; nullptr when the template is missing.
engine::Object* copyOf(const engine::Handle<engine::Object>& tpl, engine::Object& parent);

// Where `value` lies between the chart's minRange and maxRange, as a
// fraction (0 at the bottom edge of the plot). An empty or undefined range
// gives 0, so nothing that is not a number reaches a rect.
float valueRatio(const ChartBase& chart, float value);

// `v`, or `fallback` when v is not a finite number.
float finiteOr(float v, float fallback);

// Entry i of every series in order; a series too short for category i
// gives a new value 0 named "None" (the series itself is not changed).
std::vector<DataRef> valuesAt(const SeriesData& data, size_t i);

// The row of bar or line items: a copy of the horizontal layout template
// over the whole plot, kept as the chart's itemRect.
engine::Object* makeItemRow(ChartBase& chart);
// One item in the row, as wide as a category's share of the plot and as
// tall as the plot; nullptr when the template is missing.
engine::Object* makeItem(ChartBase& chart, engine::Object& row);

// The position of a graphic's rect in its parent; (0, 0) when it is gone.
template <class T>
engine::Vec2 positionOf(const engine::Handle<T>& graphic) {
    return graphic ? engine::rectOf(graphic->object()).anchoredPosition : engine::Vec2{};
}

// Places a rect (centred pivot) between a and b, `width` thick, turned so
// that its upward direction points from a to b.
void stretchBetween(engine::RectTransform& r, engine::Vec2 a, engine::Vec2 b, float width);

}  // namespace ondrel::charts
