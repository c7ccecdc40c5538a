/*
 * Wrapping and angle helpers that return 0 for a zero range instead of dividing by it.
 */
#include "core/widgets/my_math.h"

#include <cmath>

namespace ondrel::Velmar {

namespace {
constexpr float kDegPerRad = 57.29578f;
}

// Shifting by the sign of value keeps fmod's result on the right side: with a maximum of 180, 200
// gives -160 and -200 gives 160.
float MyMath::EnhancedRepeat(float value, float maxValue) {
    if (maxValue == 0) return 0;
    const float s = maxValue * (value < 0 ? -1.f : 1.f);
    return std::fmod(s + value, 2 * maxValue) - s;
}

float MyMath::AngleFromLength(float leg1, float hypotenuse) {
    if (hypotenuse <= 0) return 0;
    return 90 + std::atan2(-std::sqrt(leg1 * leg1 + hypotenuse * hypotenuse), leg1) * kDegPerRad;
}

int MyMath::Repeat(int i, int n) {
    // Floor rounds down where integer division rounds towards zero, so -1 with 5 gives 4.
    if (n == 0) return 0;
    return i - n * static_cast<int>(std::floor(static_cast<float>(i) / static_cast<float>(n)));
}

float MyMath::Repeat(float v, float length) {
    if (length == 0) return 0;
    return v - length * std::floor(v / length);
}

}  // namespace ondrel::Velmar
