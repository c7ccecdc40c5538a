#pragma once
// The joining line's walk: a Bresenham walk whose every step moves along one
// axis only, so it visits |x1 - x0| + |y1 - y0| + 1 points, ending on
// (x1, y1). A stamp falls on every point with everyPoint, otherwise on every
// (skip + 1)-th point.

namespace ondrel::canvas {

template <class Stamp>
void WalkLine(int x0, int y0, int x1, int y1, bool everyPoint, int skip, Stamp stamp) {
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    const int dy = y1 > y0 ? y1 - y0 : y0 - y1;
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int e = dx - dy;
    int counter = 0;
    int x = x0, y = y0;
    for (;;) {
        if (everyPoint) {
            stamp(x, y);
        } else if (++counter > skip) {
            stamp(x, y);
            counter = 0;
        }
        if (x == x1 && y == y1) return;
        if (2 * e > -dy) {
            e -= dy;
            x += sx;
        } else {
            e += dx;
            y += sy;
        }
    }
}

}  // namespace ondrel::canvas
