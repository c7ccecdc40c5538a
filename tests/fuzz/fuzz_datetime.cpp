// Dates: whatever text parses is a real calendar date and time, and what
// the app writes reads back as the same moment.
#include <cstdint>
#include <string>

#include "engine/time/datetime.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using engine::DateTime;

bool isValid(const DateTime& d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= engine::daysInMonth(d.year, d.month) && d.hour >= 0 && d.hour <= 23 && d.minute >= 0 &&
           d.minute <= 59 && d.second >= 0 && d.second <= 59 && d.millisecond == 0;
}

DateTime dateOf(DateTime d) {
    d.hour = d.minute = d.second = d.millisecond = 0;
    return d;
}

// Written, then read back: the same moment, and the same day by the date-only reader.
void checkRoundTrip(const DateTime& d) {
    const std::string full = engine::formatFechaHora(d);
    const auto back = engine::parseFechaHora(full);
    fuzz::check(back && *back == d, "formatFechaHora does not read back", full);
    const auto day = engine::parseFecha(full);
    fuzz::check(day && *day == dateOf(d), "parseFecha misreads a written date", full);
    const std::string shortText = engine::formatFecha(d);
    const auto shortBack = engine::parseFechaHora(shortText);
    fuzz::check(shortBack && *shortBack == dateOf(d), "formatFecha does not read back", shortText);
    const auto days = engine::daysSinceEpoch(d.year, d.month, d.day);
    fuzz::check(engine::fromDaysSinceEpoch(days) == dateOf(d), "day count does not come back", full);
}

// Any moment a stored date could name, from eight bytes.
DateTime momentFrom(const uint8_t* b) {
    DateTime d;
    d.year = 1 + (b[0] | b[1] << 8) % 9999;
    d.month = 1 + b[2] % 12;
    d.day = 1 + b[3] % engine::daysInMonth(d.year, d.month);
    d.hour = b[4] % 24;
    d.minute = b[5] % 60;
    d.second = b[6] % 60;
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::text(data, size);
    if (const auto d = engine::parseFechaHora(text)) {
        fuzz::check(isValid(*d), "parseFechaHora accepted an impossible moment", text);
        const auto day = engine::parseFecha(text);
        fuzz::check(day && *day == dateOf(*d), "parseFecha disagrees with parseFechaHora", text);
        checkRoundTrip(*d);
    }
    if (const auto d = engine::parseFecha(text))
        fuzz::check(isValid(*d), "parseFecha accepted an impossible date", text);
    if (size >= 8) checkRoundTrip(momentFrom(data));
    return 0;
}
