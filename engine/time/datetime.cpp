/*
 * Turns dates into es-MX text and back, and does calendar arithmetic by way of a day count.
 * daysSinceEpoch and civilFromDays are inverses built on years that start in March, which puts the
 * leap day at the end of a year; addDays goes out through one and back through the other. The
 * parsers pass along a string_view that the small readers shorten from the front, so the order of
 * their calls is the grammar, and what is left over decides whether the text is accepted.
 */
#include "engine/time/datetime.h"

#include <array>
#include <cstdio>

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"enero",      "febrero", "marzo",     "abril",
                                                          "mayo",       "junio",   "julio",     "agosto",
                                                          "septiembre", "octubre", "noviembre", "diciembre"};

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";            // U+00A0
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F

// Rounds towards minus infinity, where plain division rounds towards zero: floorDiv(-1, 12) is 0 -
// 1 = -1. With a positive b the remainder is then never negative, which the era and month sums
// need for values before year 0. b must not be 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Inverse of daysSinceEpoch (proleptic Gregorian calendar).
void civilFromDays(int64_t days, int& year, int& month, int& day) {
    // Moves day 0 from 1970-01-01 to 0000-03-01. For 11017 the sum is 730485, exactly five
    // 400-year eras of 146097 days, and the steps below give 2000-03-01.
    days += 719468;
    const int64_t era = floorDiv(days, 146097);
    const int64_t doe = days - era * 146097;
    // Takes out the leap days passed so far before dividing by 365. The last term keeps the final
    // day of an era, doe 146096, in year 399 instead of 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March = 0, and the five months from March, like the five from August, hold
    // 153 days. Day 30 gives 152 / 153 = 0, still March; day 31 gives 157 / 153 = 1, April.
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a March-based year, so they belong to the next calendar year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

std::string fourDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

// Hours 0 and 12 both give 12, and only the designator tells them apart; 16 gives 4.
int hour12(int hour) {
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

std::string_view designator(int hour) { return hour < 12 ? "a. m." : "p. m."; }

// --- parsing -------------------------------------------------------------

// A blank is an ASCII space or tab, or a no-break space; returns its length.
std::size_t blankAt(std::string_view s) {
    if (!s.empty() && (s.front() == ' ' || s.front() == '\t')) return 1;
    if (s.starts_with(kNoBreakSpace)) return kNoBreakSpace.size();
    if (s.starts_with(kNarrowNoBreakSpace)) return kNarrowNoBreakSpace.size();
    return 0;
}

void skipBlanks(std::string_view& s) {
    while (std::size_t n = blankAt(s)) s.remove_prefix(n);
}

// No-break spaces are matched as whole UTF-8 sequences, because their last byte can also end a
// letter: 0xA0 is the second byte of "à".
void trimTrailingBlanks(std::string_view& s) {
    for (;;) {
        if (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
            s.remove_suffix(1);
        } else if (s.ends_with(kNoBreakSpace)) {
            s.remove_suffix(kNoBreakSpace.size());
        } else if (s.ends_with(kNarrowNoBreakSpace)) {
            s.remove_suffix(kNarrowNoBreakSpace.size());
        } else {
            return;
        }
    }
}

// Reads minDigits..maxDigits decimal digits from the front of s.
std::optional<int> readNumber(std::string_view& s, std::size_t minDigits, std::size_t maxDigits) {
    // Digits beyond maxDigits stay in s, so "123/1/2020" reads 12 and the caller then fails on the
    // missing slash. Callers ask for four digits at most, so value cannot overflow.
    std::size_t n = 0;
    int value = 0;
    while (n < s.size() && n < maxDigits && s[n] >= '0' && s[n] <= '9') value = value * 10 + (s[n++] - '0');
    // Too few digits leave s as it was.
    if (n < minDigits) return std::nullopt;
    s.remove_prefix(n);
    return value;
}

bool consume(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

// Reads "d/M/yyyy" from the front of s.
std::optional<DateTime> readDate(std::string_view& s) {
    const auto day = readNumber(s, 1, 2);
    if (!day || !consume(s, '/')) return std::nullopt;
    const auto month = readNumber(s, 1, 2);
    if (!month || !consume(s, '/')) return std::nullopt;
    // Exactly four digits: "1/1/20" fails here, while "1/1/20201" leaves a "1" that both parsers
    // refuse.
    const auto year = readNumber(s, 4, 4);
    if (!year || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
    DateTime d;
    d.year = *year;
    d.month = *month;
    d.day = *day;
    return d;
}

// "a. m." and its variants read as 'a', the p. m. ones as 'p'; otherwise 0.
// Spaces of any kind and dots are ignored and case does not matter.
char readDesignator(std::string_view s) {
    std::string letters;
    while (!s.empty()) {
        if (std::size_t n = blankAt(s)) {
            s.remove_prefix(n);
            continue;
        }
        const char c = s.front();
        s.remove_prefix(1);
        if (c == '.') continue;
        // Other bytes are kept so that extra text spoils the match: "a. m. extra" becomes
        // "amextra".
        letters.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    if (letters == "am") return 'a';
    if (letters == "pm") return 'p';
    return 0;
}

// Reads "h:mm:ss" with an optional designator into d; s must hold nothing else.
bool readTime(std::string_view s, DateTime& d) {
    const auto hour = readNumber(s, 1, 2);
    if (!hour || !consume(s, ':')) return false;
    const auto minute = readNumber(s, 1, 2);
    if (!minute || !consume(s, ':')) return false;
    const auto second = readNumber(s, 1, 2);
    if (!second || *minute > 59 || *second > 59) return false;
    int h = *hour;
    skipBlanks(s);
    if (!s.empty()) {
        const char tt = readDesignator(s);
        if (tt == 0 || h < 1 || h > 12) return false;
        // 12 wraps to 0 before the half day is added: 12 a. m. is 0, 12 p. m. is 12 and 4 p. m. is
        // 16.
        h = h % 12 + (tt == 'p' ? 12 : 0);
    } else if (h > 23) {
        return false;
    }
    // d is written only once every check has passed.
    d.hour = h;
    d.minute = *minute;
    d.second = *second;
    return true;
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month 0 or 13 gives 0 days instead of indexing outside the table.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeapYear(year)) return 29;
    return kDays[static_cast<std::size_t>(month - 1)];
}

int64_t daysSinceEpoch(int year, int month, int day) {
    // The inverse of civilFromDays, with January and February counted in the year before. For
    // 2000-03-01 the era is 5 and doe is 0, so the result is 730485 - 719468 = 11017. The month
    // must be 1..12.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2);
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = month > 2 ? month - 3 : month + 9;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DateTime fromDaysSinceEpoch(int64_t days) {
    DateTime d;
    civilFromDays(days, d.year, d.month, d.day);
    return d;
}

DateTime addDays(const DateTime& d, int days) {
    DateTime out = d;
    civilFromDays(daysSinceEpoch(d.year, d.month, d.day) + days, out.year, out.month, out.day);
    return out;
}

DateTime addMonths(const DateTime& d, int months) {
    // Counts months from January of year 0, so year carries fall out of one division. 2021-01
    // minus 13 is 24252 - 13 = 24239, which is year 2019 and remainder 11, December.
    const int64_t index = static_cast<int64_t>(d.year) * 12 + (d.month - 1) + months;
    DateTime out = d;
    out.year = static_cast<int>(floorDiv(index, 12));
    out.month = static_cast<int>(index - static_cast<int64_t>(out.year) * 12) + 1;
    const int last = daysInMonth(out.year, out.month);
    // The clamped day is not remembered: 31 January 2021 plus one month twice ends on 28 March,
    // while plus two months at once gives 31 March.
    if (out.day > last) out.day = last;
    return out;
}

std::string_view nombreMes(int month) {
    if (month < 1 || month > 12) return {};
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::string formatFecha(const DateTime& d) {
    return twoDigits(d.day) + "/" + twoDigits(d.month) + "/" + fourDigits(d.year);
}

std::string formatHoraCorta(const DateTime& d) {
    return twoDigits(hour12(d.hour)) + ":" + twoDigits(d.minute) + " " + std::string(designator(d.hour));
}

// Milliseconds are not written, so they are lost when the text is parsed back.
std::string formatFechaHora(const DateTime& d) {
    return formatFecha(d) + " " + twoDigits(hour12(d.hour)) + ":" + twoDigits(d.minute) + ":" + twoDigits(d.second) +
           " " + std::string(designator(d.hour));
}

std::string formatFechaLarga(const DateTime& d) {
    return std::to_string(d.day) + " de " + std::string(nombreMes(d.month)) + " de " + fourDigits(d.year);
}

std::optional<DateTime> parseFechaHora(std::string_view text) {
    skipBlanks(text);
    // Trimming first lets "  1/1/2021  " count as a date alone, which is returned at midnight.
    trimTrailingBlanks(text);
    auto date = readDate(text);
    if (!date) return std::nullopt;
    if (text.empty()) return date;
    // A blank must part date and time. In "05/03/202010:00:00" the year stops at 2020 and the "1"
    // that follows is refused.
    if (blankAt(text) == 0) return std::nullopt;
    skipBlanks(text);
    if (!readTime(text, *date)) return std::nullopt;
    return date;
}

std::optional<DateTime> parseFecha(std::string_view text) {
    skipBlanks(text);
    // Cuts at the first blank of any kind; whatever follows it is ignored, even if it is no valid
    // time.
    std::size_t end = 0;
    while (end < text.size() && blankAt(text.substr(end)) == 0) ++end;
    std::string_view part = text.substr(0, end);
    auto date = readDate(part);
    // Leftover characters in the cut part, as in "05/03/2020x", make the date invalid.
    if (!date || !part.empty()) return std::nullopt;
    return date;
}

}  // namespace engine
