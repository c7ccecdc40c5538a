#pragma once
// Calendar date and time of day (local, no time zone), and the formats the
// app stores and shows. Our own formatting: the process locale is not used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    auto operator<=>(const DateTime&) const = default;
};

int daysInMonth(int year, int month);
bool isLeapYear(int year);
DateTime addDays(const DateTime& d, int days);
// Adds whole months; the day is clamped to the length of the target month.
DateTime addMonths(const DateTime& d, int months);
// Days since 1970-01-01 (for comparisons and differences).
int64_t daysSinceEpoch(int year, int month, int day);
// The date (at midnight) a number of days after 1970-01-01.
DateTime fromDaysSinceEpoch(int64_t days);

// "dd/MM/yyyy hh:mm:ss tt" in es-MX: 12-hour clock, "a. m." / "p. m.".
std::string formatFechaHora(const DateTime& d);
// "dd/MM/yyyy".
std::string formatFecha(const DateTime& d);
// The date as a reader says it: "5 de marzo de 2020" (lower-case Spanish month name).
std::string formatFechaLarga(const DateTime& d);
// "hh:mm tt".
std::string formatHoraCorta(const DateTime& d);
// Lower-case Spanish month name, 1..12; empty when out of range.
std::string_view nombreMes(int month);

// Reads "d/M/yyyy" optionally followed by " h:mm:ss tt"; the designator may be
// "a. m.", "a.m.", "am", "AM", "p. m." ... with plain or no-break spaces.
// Nothing on failure.
std::optional<DateTime> parseFechaHora(std::string_view text);
// Reads only the date part: the text before the first blank, as "d/M/yyyy".
std::optional<DateTime> parseFecha(std::string_view text);

}  // namespace engine
