/*
 * Turns the two ends of a straight stroke into whole pixels, lengthening a mouse line and snapping
 * the far end to the grid.
 */
#include "activities/selfesteem/canvas/shape_lines.h"

#include <cmath>

namespace ondrel::canvas {

int SnapToGrid(int value, int gridSize) {
    if (gridSize <= 0) return value;
    return value / gridSize * gridSize;
}

LineEnds StraightLineEnds(int firstX, int firstY, Vec2f last, int brushSize, bool mouse, int gridSize) {
    if (!mouse) {
        return {firstX, firstY, SnapToGrid(static_cast<int>(last.x), gridSize),
                SnapToGrid(static_cast<int>(last.y), gridSize)};
    }
    const float dx = last.x - static_cast<float>(firstX), dy = last.y - static_cast<float>(firstY);
    const float length = std::sqrt(dx * dx + dy * dy);
    int ox = 0, oy = 0;
    // A click without movement has no direction to lengthen along.
    if (length > 1e-5f) {
        // Brush 24 from (100, 100) to (130, 140) has length 50: scale 0.12, offsets 3 and 4 after
        // truncation, so without a grid the line runs from (97, 96) to (133, 144).
        const float scale = static_cast<float>(brushSize) * 0.25f / length;
        ox = static_cast<int>(dx * scale);
        oy = static_cast<int>(dy * scale);
    }
    return {firstX - ox, firstY - oy, SnapToGrid(static_cast<int>(last.x) + ox, gridSize),
            SnapToGrid(static_cast<int>(last.y) + oy, gridSize)};
}

}  // namespace ondrel::canvas
