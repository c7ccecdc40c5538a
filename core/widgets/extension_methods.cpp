/*
 * Searches float lists in any order, in one pass, and reports positions rather than values. The
 * nearest searches replace a candidate only for a strictly smaller distance, so the lowest index
 * wins a tie, while isApproximately stops at the first match.
 */
#include "core/widgets/extension_methods.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/widgets/my_math.h"

namespace ondrel::Velmar {

bool ExtensionMethods::NearestAbsolute(float value, std::span<const float> values, int& index) {
    index = 0;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < values.size(); ++i)
        if (float d = std::fabs(values[i] - value); d < best) {
            best = d;
            index = static_cast<int>(i);
        }
    return !values.empty();
}

// An exact match has difference 0 and counts as above. For value 50 in 0, 45, 90, below ends at
// index 1 (-5) and above at index 2 (40).
int ExtensionMethods::Nearest(float value, std::span<const float> values, Sign direction) {
    int below = -1, above = -1;
    float belowDiff = -std::numeric_limits<float>::infinity(), aboveDiff = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < values.size(); ++i) {
        const float d = values[i] - value;
        if (d < 0 && d > belowDiff) belowDiff = d, below = static_cast<int>(i);
        if (d >= 0 && d < aboveDiff) aboveDiff = d, above = static_cast<int>(i);
    }
    const int first = direction == Sign::Positive ? below : above;
    const int second = direction == Sign::Positive ? above : below;
    const int n = static_cast<int>(values.size());
    // In an empty list both candidates are -1; max turns that into 0, and Repeat gives 0 for a
    // count of 0.
    return MyMath::Repeat(first >= 0 ? first : std::max(second, 0), n);
}

bool ExtensionMethods::isApproximately(float value, std::span<const float> values, float tolerance, int& index) {
    for (size_t i = 0; i < values.size(); ++i)
        if (std::fabs(values[i] - value) < tolerance) {
            index = static_cast<int>(i);
            return true;
        }
    index = 0;
    return false;
}

bool ExtensionMethods::isApproximately(std::span<const float> values, float value, float tolerance, int& index) {
    return isApproximately(value, values, tolerance, index);
}

}  // namespace ondrel::Velmar
