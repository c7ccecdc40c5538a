/*
 * Checks the number and text arithmetic behind chart axes and labels by calling the static Helper
 * functions directly, without a scene. The numeric cases sit in tables that pair inputs with
 * expected results, and a failing row identifies itself through a trace or its printed input. The
 * text test takes its expected widths from the engine's own fonts, so no pixel widths are written
 * down here.
 */
#include "charts/chart_helper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace ondrel::charts {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

TEST(ChartHelper, FindRangeBeyondTheZeroBasedTable) {
    // In each row but one, steps equals (maxRange - minRange) / step: (8 - -4) / 2 = 6 for the
    // first. The row without a shown value expects a zero step with a count of 1.
    struct Case {
        const char* what;
        bool zeroBased;
        float min, max;
        float minRange, maxRange, step;
        int steps;
    } cases[] = {
        {"negative and positive", true, -3, 5, -4, 8, 2, 6},
        {"all negative, zero-based", true, -5, -1, -5, 5, 5, 2},
        {"all negative, free", false, -10, -9, -10, -8, 1, 2},
        {"all positive, free", false, 20, 28, 20, 30, 2, 5},
        {"largest value exactly 1", true, 0.5f, 1, 0, 2, 1, 2},
        {"largest value exactly 1 with values below 0", true, -0.5f, 1, -1, 2, 1, 3},
        {"all zero", false, 0, 0, 0, 1, 1, 1},
        {"no shown value", true, kLargest, -kLargest, 0, 0, 0, 1},
        // Not covered by the rule, kept finite: equal values, a spread finer
        // than six decimals, a spread past the float range.
        {"equal values, free", false, 5, 5, 5, 6, 1, 1},
        {"equal negative values, free", false, -5, -5, -5, 0, 5, 1},
        {"tiny values", true, 0, 1e-7f, 0, 2e-7f, 1e-7f, 2},
        {"spread past the float range", false, -3e38f, 3e38f, 0, 1, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // No row expects a step or a step count of -1, so either one left unwritten by FindRange
        // fails.
        float minRange = -1, maxRange = -1, step = -1;
        int steps = -1;
        Helper::FindRange(k.zeroBased, k.min, k.max, minRange, maxRange, step, steps);
        // The tolerance is relative above magnitude 1 and a flat 1e-6 below it, so an expected 0
        // can still be compared.
        EXPECT_NEAR(minRange, k.minRange, 1e-6f * std::max(1.f, std::fabs(k.minRange)));
        EXPECT_NEAR(maxRange, k.maxRange, 1e-6f * std::max(1.f, std::fabs(k.maxRange)));
        EXPECT_NEAR(step, k.step, 1e-6f * std::max(1.f, k.step));
        EXPECT_EQ(steps, k.steps);
    }
}

TEST(ChartHelper, StepsRoundToTheirLeadingDigit) {
    // Through the divisor 4 (largest value above 4): raw step = max / 4.
    struct Case {
        // A raw step halfway between two leading digits goes down: 150 gives 100, 250 gives 200
        // and 2.5 gives 2, while 187.5 gives 200.
        float raw, step;
    } cases[] = {{187.5f, 200}, {150, 100}, {250, 200}, {2.5f, 2}, {16, 20}, {0.625f, 0.6f}, {7.6e9f, 8e9f}};
    for (const Case& k : cases) {
        float minRange, maxRange, step;
        int steps;
        Helper::FindRange(true, 0, k.raw * 4, minRange, maxRange, step, steps);
        EXPECT_FLOAT_EQ(step, k.step) << "raw step " << k.raw;
    }
}

TEST(ChartHelper, DisplayPrecisionAndIntegerLength) {
    struct FloatCase {
        float f;
        // Zero needs no decimals, and the float version stops at 6: 0.0000001 would need 7.
        int decimals;
    } floats[] = {{0, 0}, {0.625f, 1}, {0.5f, 1}, {0.07f, 2}, {0.001f, 3}, {0.000001f, 6}, {0.0000001f, 6}};
    for (const auto& k : floats) EXPECT_EQ(Helper::FindFloatDisplayPrecision(k.f), k.decimals) << k.f;

    struct DoubleCase {
        double f;
        // The double version goes further before it stops: 1e-9 gives 9, but 1e-12 gives 11
        // instead of 12.
        int decimals;
    } doubles[] = {{0, 0}, {0.07, 2}, {0.000001, 6}, {1e-9, 9}, {1e-12, 11}};
    for (const auto& k : doubles) EXPECT_EQ(Helper::FindDoubleDisplayPrecision(k.f), k.decimals) << k.f;

    struct IntCase {
        // A minus sign counts as a character, so -5 has length 2 and INT_MIN 11. INT_MIN also has
        // no positive int counterpart, so simply negating it would overflow.
        int i, length;
    } ints[] = {{0, 1}, {7, 1}, {10, 2}, {-5, 2}, {1000, 4}, {INT_MAX, 10}, {INT_MIN, 11}};
    for (const auto& k : ints) EXPECT_EQ(Helper::FindIntegerLength(k.i), k.length) << k.i;
}

TEST(ChartHelper, MinAndMaxCountShownSeriesOnly) {
    SeriesData data;
    EXPECT_EQ(Helper::FindMinValue(data), kLargest);
    EXPECT_EQ(Helper::FindMaxValue(data), -kLargest);

    Series shown, hidden, empty;
    for (float v : {3.f, -2.f, 7.f}) shown.addData(v);
    // This is the 7, which the maximum below must still find.
    shown.data[2]->show = false;   // a hidden value still counts
    shown.addData(std::nanf(""));  // not a number: ignored
    // -50 and 50 lie outside -2 to 7 on both sides, so a leak from the hidden series would break
    // both results.
    hidden.addData(-50);
    hidden.addData(50);
    hidden.show = false;
    data.series = {shown, hidden, empty};
    EXPECT_EQ(Helper::FindMinValue(data), -2);
    EXPECT_EQ(Helper::FindMaxValue(data), 7);
}

TEST(ChartHelper, TextWidthAddsTheAdvancesOfEachCodePoint) {
    // The í takes two bytes in UTF-8, so adding advances per byte would give another sum.
    const std::string text = "Alegría 12";
    engine::Font* regular = engine::Font::get(14);
    engine::Font* bold = engine::Font::get(14, true);
    ASSERT_NE(regular, nullptr);
    float sum = 0, boldSum = 0;
    for (char32_t cp : engine::decodeUtf8(text)) {
        sum += regular->advance(cp);
        boldSum += bold->advance(cp);
    }
    EXPECT_FLOAT_EQ(Helper::FindTextWidth("", 14, text), sum);
    EXPECT_FLOAT_EQ(Helper::FindTextWidth("DejaVuSans-Bold", 14, text), boldSum);
    EXPECT_GT(boldSum, sum);
    // Doubling the size need not double the width exactly, hence the margin of a tenth.
    EXPECT_NEAR(Helper::FindTextWidth("", 28, text), 2 * sum, sum * 0.1f);
    EXPECT_EQ(Helper::FindTextWidth("", 0, text), 0);
    EXPECT_EQ(Helper::FindTextWidth("", 14, ""), 0);
}

}  // namespace
}  // namespace ondrel::charts
