#pragma once
// Straight-line mode: the grid snap and the ends of the finished line.
#include "activities/selfesteem/canvas/pixel_canvas.h"

namespace ondrel::canvas {

// value rounded down to a multiple of gridSize; unchanged with no grid.
int SnapToGrid(int value, int gridSize);

struct LineEnds {
    int x0, y0, x1, y1;
    friend bool operator==(const LineEnds&, const LineEnds&) = default;
};
// From the first sample to the last. A mouse line is lengthened at both
// ends by a quarter of the brush size along its direction (whole pixels);
// with the grid, only the far end is snapped.
LineEnds StraightLineEnds(int firstX, int firstY, Vec2f last, int brushSize, bool mouse, int gridSize);

}  // namespace ondrel::canvas
