#pragma once
// Angle arithmetic of the paged scroll view.
namespace ondrel::Velmar {

struct MyMath {
    // Wraps an angle into -maxValue..+maxValue.
    static float EnhancedRepeat(float value, float maxValue);
    // Degrees of a step `leg1` on a circle of radius `hypotenuse`; 0 on a
    // circle of no size.
    static float AngleFromLength(float leg1, float hypotenuse);
    // i - n * floor(i / n): -1 gives n - 1, n gives 0; 0 when n is 0.
    static int Repeat(int i, int n);
    static float Repeat(float v, float length);
};

}  // namespace ondrel::Velmar
