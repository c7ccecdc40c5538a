#pragma once
// Number texts in the app's own formats, independent of the process locale.
//
// Rounding: the double's exact binary value is expanded in decimal and
// rounded half away from zero at the last shown digit, so the exact halves
// 0.125 and 2.5 give "0.13" and "3", while a literal stored just below a half
// stays below it: 1.005 is 1.00499999999999989... and gives "1.00".
// A result that rounds to zero is shown without a minus sign ("0.00").
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Culture {
    EsMX,       // the device culture: ',' between groups, '.' before decimals
    Invariant,  // the same separators
};

// "N"k: groups of three digits, `decimals` digits after the point.
std::string formatN(double value, int decimals, Culture culture = Culture::EsMX);
// "F"k: no grouping.
std::string formatF(double value, int decimals, Culture culture = Culture::EsMX);

// Reads a float written with '.' as the decimal point and an optional sign
// and exponent; surrounding white space is allowed, group separators are not.
// Nothing for garbage or a value too large for a float; a value too small
// for one reads as zero.
std::optional<float> parseFloatInvariant(std::string_view text);

// "{0:00}:{1:00}" of whole minutes and seconds; minutes do not wrap at 60
// (3700 -> "61:40"). A negative total shows as "00:00".
std::string formatMinSec(int totalSeconds);

// Nearest int, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// NaN gives 0; values beyond the int range are clamped.
int roundHalfToEven(float value);

// t wrapped into [0, length): t - floor(t / length) * length. A zero length gives 0.
float repeat(float t, float length);

}  // namespace engine
