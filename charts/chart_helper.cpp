#include "charts/chart_helper.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/text/font.h"
#include "engine/text/number_format.h"

namespace ondrel::charts {
namespace {

constexpr float kLargestFloat = std::numeric_limits<float>::max();

// Decimals before the first significant digit of a number written with
// `decimals` decimals: the zeros from the third character on, counted.
int displayPrecision(double f, int decimals) {
    if (f == 0) return 0;
    std::string s = engine::formatF(f, decimals);
    size_t i = 2;
    while (i < s.size() && s[i] == '0') ++i;
    return static_cast<int>(i) - 1;
}

// A step of 1 or more rounded to its leading digit (a remainder of exactly
// half the digit's place rounds down); in doubles, so large steps stay whole.
float roundToLeadingDigit(float raw) {
    double d = std::trunc(static_cast<double>(raw));
    double p = 1;
    while (p * 10 <= d) p *= 10;
    double head = std::trunc(d / p) * p;
    return static_cast<float>(d - head > std::trunc(p / 2) ? head + p : head);
}

// A step below 1 cut to its first significant decimal.
float cutToFirstDecimal(float raw) {
    float scale = std::pow(10.f, static_cast<float>(Helper::FindFloatDisplayPrecision(raw)));
    return std::floor(raw * scale) / scale;
}

float roundStep(float raw) { return raw >= 1 ? roundToLeadingDigit(raw) : cutToFirstDecimal(raw); }

// floor/ceil results as ints; not a number counts as 0.
int toStepIndex(float v) {
    if (std::isnan(v)) return 0;
    constexpr float kLimit = 1e9f;
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

int divisorFor(float maxValue) {
    if (maxValue > 4) return 4;
    if (maxValue == 4) return 3;
    if (maxValue == 3) return 2;
    if (maxValue > 2) return 4;
    return 1;
}

template <class Pick>
float pickShownValue(const SeriesData& data, float start, Pick pick) {
    float result = start;
    for (const Series& s : data.series) {
        if (!s.show) continue;
        for (const DataRef& d : s.data)
            if (d && std::isfinite(d->value)) result = pick(result, d->value);
    }
    return result;
}

}  // namespace

float Helper::FindTextWidth(const ChartFont& font, int fontSize, const std::string& str) {
    if (fontSize <= 0 || str.empty()) return 0;
    engine::Font* f = engine::Font::get(fontSize, IsBoldFont(font));
    return f ? f->measure(str) : 0;
}

bool Helper::IsBoldFont(const ChartFont& font) { return font.find("Bold") != ChartFont::npos; }

float Helper::FindMinValue(const SeriesData& data) {
    return pickShownValue(data, kLargestFloat, [](float a, float b) { return std::min(a, b); });
}

float Helper::FindMaxValue(const SeriesData& data) {
    return pickShownValue(data, -kLargestFloat, [](float a, float b) { return std::max(a, b); });
}

void Helper::FindRange(bool zeroBased, float minValue, float maxValue, float& minRange, float& maxRange,
                       float& stepSize, int& numberOfSteps) {
    auto allZero = [&] {
        minRange = 0;
        maxRange = 1;
        stepSize = 1;
        numberOfSteps = 1;
    };
    if (minValue == 0 && maxValue == 0) return allZero();

    int divisor = 0;
    if (zeroBased) {
        minValue = std::min(minValue, 0.f);
        if (maxValue < 0) {
            maxValue = 0;
            divisor = 1;
        }
    }
    if (divisor == 0) divisor = divisorFor(maxValue);

    float raw = (maxValue - minValue) / static_cast<float>(divisor);
    // Not a range at all (no values, or a spread past the float range).
    if (!std::isfinite(raw) || raw < 0) return allZero();
    float step = roundStep(raw);
    if (step == 0 && (minValue != 0 || maxValue != 0)) {
        // Equal values, or a spread finer than six decimals: a step from
        // the values' size, so no value is divided by a zero step.
        float r = raw > 0 ? raw : std::max(std::fabs(minValue), std::fabs(maxValue)) / divisor;
        step = roundStep(r);
        if (step == 0) step = r;
    }
    if (maxValue == 1) step = 1;

    int lo = toStepIndex(std::floor(minValue / step));
    int hi = toStepIndex(std::ceil(maxValue / step));
    minRange = step * static_cast<float>(lo);
    maxRange = step * static_cast<float>(hi + 1);
    stepSize = step;
    // Every step between the ends (a largest value of exactly 1 over 0 gives
    // the 2 steps of 0..2; with values below 0 the range holds more).
    numberOfSteps = hi + 1 - lo;
}

int Helper::FindFloatDisplayPrecision(float f) { return displayPrecision(f, 5); }

int Helper::FindDoubleDisplayPrecision(double f) { return displayPrecision(f, 10); }

int Helper::FindIntegerLength(int i) { return static_cast<int>(std::to_string(i).size()); }

}  // namespace ondrel::charts
