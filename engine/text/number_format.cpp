#include "engine/text/number_format.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr int kMaxDecimals = 99;  // as many as the "N"/"F" specifiers allow

// Digits after the point that print the double exactly: one per fractional bit.
int exactFractionDigits(double magnitude) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int fractionBits = std::numeric_limits<double>::digits - exponent;
    return std::clamp(fractionBits, 0, 1074);
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

struct Rounded {
    bool negative = false;
    std::string integer;   // at least "0"
    std::string fraction;  // exactly the requested number of digits
};

Rounded roundHalfAwayFromZero(double value, int decimals) {
    const double magnitude = std::fabs(value);
    const int precision = std::max(decimals + 1, exactFractionDigits(magnitude));
    // Fixed notation of any double fits in 310 integer digits plus the fraction.
    std::string text(static_cast<std::size_t>(precision) + 320, '\0');
    auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed,
                                   precision);
    text.resize(ec == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0);
    if (text.empty()) text.push_back('0');

    // The printout is exact, so the first dropped digit decides. The point is
    // found as the first non-digit in case the C locale was ever changed.
    std::size_t point = text.find_first_not_of("0123456789");
    if (point == std::string::npos) {
        point = text.size();
        text.push_back('.');
    }
    const auto kept = static_cast<std::size_t>(decimals);
    text.append(kept + 1, '0');  // a whole number printed without digits after the point
    std::string digits(text, 0, point);
    digits.append(text, point + 1, kept);
    const bool roundUp = text[point + 1 + kept] >= '5';
    if (roundUp) incrementDigits(digits);

    Rounded r;
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    r.integer = digits.substr(0, integerDigits);
    r.fraction = digits.substr(integerDigits);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    r.negative = std::signbit(value) && !zero;
    return r;
}

std::string groupThousands(const std::string& integer, char separator) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(separator);
        out.push_back(integer[i]);
    }
    return out;
}

std::string nonFinite(double value, Culture culture) {
    if (std::isnan(value)) return "NaN";
    const char* infinity = culture == Culture::Invariant ? "Infinity" : "∞";
    return std::string(value < 0 ? "-" : "") + infinity;
}

std::string format(double value, int decimals, Culture culture, bool grouped) {
    if (!std::isfinite(value)) return nonFinite(value, culture);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const Rounded r = roundHalfAwayFromZero(value, decimals);
    std::string out = r.negative ? "-" : "";
    out += grouped ? groupThousands(r.integer, ',') : r.integer;
    if (decimals > 0) out += "." + r.fraction;
    return out;
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && isDigit(s[i])) ++i;
    return i;
}

// digits [ '.' digits ] [ ('e'|'E') [sign] digits ], with at least one mantissa digit.
bool isPlainDecimal(std::string_view s) {
    std::size_t i = skipDigits(s, 0);
    std::size_t mantissaDigits = i;
    if (i < s.size() && s[i] == '.') {
        const std::size_t after = skipDigits(s, i + 1);
        mantissaDigits += after - i - 1;
        i = after;
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t after = skipDigits(s, i);
        if (after == i) return false;
        i = after;
    }
    return i == s.size();
}

// Whether a plain decimal is below one: its value is 0.ddd x 10^p with p <= 0.
// Told by the digits, so it holds beyond the range of any floating type.
bool isBelowOne(std::string_view s) {
    std::size_t i = 0;
    long long p = 0;
    bool significant = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        significant = significant || s[i] != '0';
        if (significant) ++p;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            if (!significant && s[i] == '0') --p;
            significant = significant || s[i] != '0';
        }
    }
    long long exponent = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        for (; i < s.size(); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 1LL << 40);
    }
    return p + (negative ? -exponent : exponent) <= 0;
}

std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return n < 10 ? "0" + s : s;
}

}  // namespace

std::string formatN(double value, int decimals, Culture culture) { return format(value, decimals, culture, true); }

std::string formatF(double value, int decimals, Culture culture) { return format(value, decimals, culture, false); }

std::optional<float> parseFloatInvariant(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!isPlainDecimal(text)) return std::nullopt;

    const char* end = text.data() + text.size();
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        // Below the float range reads as zero (through a double); above it is refused.
        double wide = 0.0;
        const auto wideResult = std::from_chars(text.data(), end, wide);
        const bool tiny = wideResult.ec == std::errc::result_out_of_range && isBelowOne(text);
        if (!tiny && (wideResult.ec != std::errc() || !(std::fabs(wide) <= FLT_MAX))) return std::nullopt;
        if (tiny) wide = 0.0;
        value = static_cast<float>(wide);
    } else if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string formatMinSec(int totalSeconds) {
    const int total = std::max(totalSeconds, 0);
    return twoDigits(total / 60) + ":" + twoDigits(total % 60);
}

int roundHalfToEven(float value) {
    if (std::isnan(value)) return 0;
    const double v = value;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    const double below = std::floor(v);
    const double diff = v - below;
    double result = below;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(below, 2.0) != 0.0)) result = below + 1.0;
    return static_cast<int>(result);
}

float repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    return t - std::floor(t / length) * length;
}

}  // namespace engine
