#pragma once
// Nearest-value searches over lists of floats, used by the paged scroll view.
#include <initializer_list>
#include <span>

namespace ondrel::Velmar {

enum class Sign { Positive = 1, Negative = -1 };

struct ExtensionMethods {
    // Index of the entry nearest to value (lowest index on a tie); false with
    // index 0 for an empty list.
    static bool NearestAbsolute(float value, std::span<const float> values, int& index);
    // Positive: the nearest entry below value, else the nearest at or above;
    // otherwise the other way round. Wrapped into 0..count - 1; 0 when empty.
    static int Nearest(float value, std::span<const float> values, Sign direction);
    static bool isApproximately(float value, std::span<const float> values, float tolerance, int& index);
    static bool isApproximately(std::span<const float> values, float value, float tolerance, int& index);
    template <class T>
    static bool IsEqual(const T& value, std::initializer_list<T> possibles) {
        for (const T& p : possibles)
            if (p == value) return true;
        return false;
    }
    template <class T>
    static bool IsDifferent(const T& value, std::initializer_list<T> possibles) {
        return !IsEqual(value, possibles);
    }
};

}  // namespace ondrel::Velmar
