/*
 * Checks the number formatting, parsing and rounding functions with tables of inputs and expected
 * results. The format cases run as a parameterised suite, one test per row, while the other tables
 * are looped over inside a single test and print the failing input. The rows gather around the
 * places where a result changes: halves, carries, the ends of the float, double and int ranges,
 * and zero or negative input.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace engine {
namespace {

struct FormatCase {
    double value;
    int decimals;
    const char* n;  // "N"k
    const char* f;  // "F"k
};

// Readable case names in test listings.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " with " << c.decimals << " decimals"; }

// Empty because the rows need no set-up; TEST_P needs a fixture type that carries the parameter.
class NumberFormatCasesTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatCasesTest, FormatsNAndF) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatN(c.value, c.decimals), c.n);
    // Both cultures are held to the same text, since they differ only in how infinity is written.
    EXPECT_EQ(formatN(c.value, c.decimals, Culture::Invariant), c.n);
    EXPECT_EQ(formatF(c.value, c.decimals), c.f);
}

// For -1234.5 with no decimals the digits kept are 1234 and the first dropped one is 5, so they
// become 1235, then get the group comma and the sign. 1e21 is past the range of a 64-bit integer,
// so that row fails if the digits ever go through one.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatCasesTest,
    ::testing::Values(
        FormatCase{1234567.891, 2, "1,234,567.89", "1234567.89"}, FormatCase{1000, 0, "1,000", "1000"},
        FormatCase{999, 0, "999", "999"}, FormatCase{999.5, 0, "1,000", "1000"},  // carry into a new group
        FormatCase{123456, 1, "123,456.0", "123456.0"}, FormatCase{-1234.5, 0, "-1,235", "-1235"},
        // Halves go away from zero.
        FormatCase{0.5, 0, "1", "1"}, FormatCase{-0.5, 0, "-1", "-1"}, FormatCase{2.5, 0, "3", "3"},
        FormatCase{1.5, 0, "2", "2"}, FormatCase{0.125, 2, "0.13", "0.13"}, FormatCase{-0.125, 2, "-0.13", "-0.13"},
        // Decided by the double's exact value: 2.345 is stored just above the
        // half, 1.005 and 2.675 just below it.
        FormatCase{2.345, 2, "2.35", "2.35"}, FormatCase{1.005, 2, "1.00", "1.00"},
        FormatCase{2.675, 2, "2.67", "2.67"}, FormatCase{0.1 + 0.2, 17, "0.30000000000000004", "0.30000000000000004"},
        // A value that rounds to zero shows no sign.
        FormatCase{-0.001, 2, "0.00", "0.00"}, FormatCase{-0.0, 0, "0", "0"}, FormatCase{0, 3, "0.000", "0.000"},
        FormatCase{0.53 * 100, 0, "53", "53"},
        FormatCase{1e21, 0, "1,000,000,000,000,000,000,000", "1000000000000000000000"},
        FormatCase{7, -3, "7", "7"}));  // negative decimals read as zero

TEST(NumberFormatTest, NonFiniteValues) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(formatN(std::nan(""), 2), "NaN");
    // The default culture writes the symbol and Invariant the word; the number of decimals plays
    // no part.
    EXPECT_EQ(formatF(-inf, 2), "-∞");
    EXPECT_EQ(formatN(inf, 0, Culture::Invariant), "Infinity");
}

TEST(NumberFormatTest, ParsesInvariantFloats) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    // 1e-60 and 1e60 are outside the float range but fit a double, so they take the fallback
    // through one. The last rows overflow that too and are decided by digits and exponent:
    // 0.001e99999 is 0.1 x 10^99997, which is not below one and is refused.
    const std::vector<Case> cases = {
        {"0.53", 0.53f},
        {"-1.5", -1.5f},
        {"+2", 2.0f},
        {" 3.25\n", 3.25f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"1e-60", 0.0f},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e60", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
        // Beyond the range of a double too: tiny reads as zero, huge is refused.
        {"1.4e-45340", 0.0f},
        {"0.0001e-99999", 0.0f},
        {"-1e-400", -0.0f},
        {"1e400", std::nullopt},
        {"0.001e99999", std::nullopt},
    };
    // Zeros compare equal whatever their sign, so the -1e-400 row checks the value but not the
    // minus.
    for (const Case& c : cases) EXPECT_EQ(parseFloatInvariant(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberFormatTest, MinutesAndSecondsDoNotWrap) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, "00:00"},
                                           {5, "00:05"},
                                           {59, "00:59"},
                                           {60, "01:00"},
                                           {125, "02:05"},
                                           {3599, "59:59"},
                                           {3600, "60:00"},
                                           {3700, "61:40"},
                                           {6000, "100:00"},
                                           {-4, "00:00"}}) {
        EXPECT_EQ(formatMinSec(c.seconds), c.text) << c.seconds;
    }
}

TEST(NumberFormatTest, RoundsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // Negative halves test the floor: -2.5 has floor -3, which is odd, so the result moves up to
    // -2, while -1.5 has floor -2, which is even and stays. The 1e20 rows must be clamped before
    // the cast, which is undefined for a value outside the int range.
    for (const Case& c : std::vector<Case>{{0.5f, 0},
                                           {1.5f, 2},
                                           {2.5f, 2},
                                           {3.5f, 4},
                                           {-0.5f, 0},
                                           {-1.5f, -2},
                                           {-2.5f, -2},
                                           {2.4999f, 2},
                                           {2.5001f, 3},
                                           {-2.6f, -3},
                                           {52.99999f, 53},
                                           {0.53f * 100.0f, 53},
                                           {std::nanf(""), 0},
                                           {1e20f, INT_MAX},
                                           {-1e20f, INT_MIN}}) {
        EXPECT_EQ(roundHalfToEven(c.value), c.expected) << c.value;
    }
}

TEST(NumberFormatTest, RepeatWrapsByFloor) {
    EXPECT_FLOAT_EQ(repeat(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(repeat(-1.0f, 3.0f), 2.0f);  // not fmod's -1
    // An exact negative multiple lands on 0, not on the length: -3 - floor(-1) * 3 = 0.
    EXPECT_FLOAT_EQ(repeat(-3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(repeat(2.5f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(repeat(1.0f, 0.0f), 0.0f);
}

}  // namespace
}  // namespace engine
