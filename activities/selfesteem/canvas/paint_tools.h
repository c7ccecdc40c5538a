#pragma once
// Two small integer helpers kept for scenes that drive the canvas.

namespace ondrel::canvas {

struct PaintTools {
    static int ClampBrushInt(int value, int lower, int upper);
    // Where value lies between from and to, scaled to 0..255; 0 when the
    // ends are equal.
    static int LerpByte(int from, int to, int value);
};

}  // namespace ondrel::canvas
