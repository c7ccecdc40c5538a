/*
 * Checks colorText's exact text, first under the default locale and then with a comma as the
 * decimal mark; one case table serves both.
 */
#include "core/data/profile_keys.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace ondrel::profile_keys {
namespace {

using engine::Color;

struct Case {
    Color color;
    const char* text;
};

// Rounding is covered too: 200/255 is 0.7843 and gives 0.784, while 0.0005 goes up to 0.001 and
// 0.9996 to 1.000.
const Case kCases[] = {
    {{1.0f, 0.5f, 0.0f, 1.0f}, "RGBA(1.000, 0.500, 0.000, 1.000)"},
    {Color::bytes(200, 100, 0), "RGBA(0.784, 0.392, 0.000, 1.000)"},
    {Color::bytes(255, 255, 255), "RGBA(1.000, 1.000, 1.000, 1.000)"},
    {{0.0005f, 0.9996f, 0.25f, 1.0f}, "RGBA(0.001, 1.000, 0.250, 1.000)"},
};

void expectAll() {
    for (const Case& c : kCases) EXPECT_EQ(colorText(c.color), c.text);
}

TEST(ColorText, FourChannelsWithThreeDecimalsAndAPoint) { expectAll(); }

// A comma as the decimal mark in the process and in C++ streams changes nothing.
struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(ColorText, TheProcessLocaleDoesNotReachIt) {
    // Copied, since a later setlocale call may overwrite the text the pointer shows.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    for (const char* name : {"es_MX.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    expectAll();
    std::locale::global(previous);
    // Comes last because setting a named C++ global locale sets the C locale too.
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace ondrel::profile_keys
