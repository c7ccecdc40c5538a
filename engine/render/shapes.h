#pragma once
// Polygons for fills and rounded shapes, shared by the controls and the
// renderer. Points are in whatever space the input rect or corners are.
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Where a radial fill starts, as a screen direction.
enum class FillStart { Bottom, Right, Top, Left };

// The filled part of a 360° radial fill of `r`: a triangle fan from the
// centre (points[0]) along the rect's edge, from `start` round to
// amount * 360°, clockwise or not. Empty when amount <= 0.
std::vector<Vec2> radialFillPolygon(Rect r, float amount, FillStart start, bool clockwise);

// Outline of a rounded rectangle given its corners (lower-left, upper-left,
// upper-right, lower-right; may be rotated), as a convex polygon. The
// radius is clamped to half the shorter side; 0 gives the four corners.
std::vector<Vec2> roundedRectPolygon(const Vec2 corners[4], float radius, int segmentsPerCorner = 6);

}  // namespace engine
