/*
 * Clamps and rescales plain integers, with no state.
 */
#include "activities/selfesteem/canvas/paint_tools.h"

#include <algorithm>

namespace ondrel::canvas {

int PaintTools::ClampBrushInt(int value, int lower, int upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

int PaintTools::LerpByte(int from, int to, int value) {
    if (from == to) return 0;
    // From 0 to 100, 50 gives 12750 / 100 = 127, the fraction dropped; values beyond the ends give
    // 0 or 255.
    return std::clamp((value - from) * 255 / (to - from), 0, 255);
}

}  // namespace ondrel::canvas
