/*
 * Supplies the app's current time, from the system's local time or from a start time plus a
 * seconds counter. Clock::current() looks up the installed clock on each call, so an install takes
 * effect at the next call, and falls back to one static SystemClock. RunningClock does its
 * calendar arithmetic in whole milliseconds since the epoch.
 */
#include "engine/device/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {
std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock;
    return clock;
}
}  // namespace

Clock& Clock::current() {
    static SystemClock system;
    if (auto& c = installed()) return *c;
    return system;
}

void Clock::install(std::shared_ptr<Clock> clock) { installed() = std::move(clock); }

DateTime SystemClock::now() const {
    using namespace std::chrono;
    auto tp = system_clock::now();
    std::time_t t = system_clock::to_time_t(tp);
    std::tm local{};
    localtime_r(&t, &local);
    // Taken from the same time point as the seconds, so the two parts belong to one instant.
    int ms = static_cast<int>(duration_cast<milliseconds>(tp.time_since_epoch()).count() % 1000);
    return DateTime{
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ms};
}

DateTime RunningClock::now() const {
    constexpr DateTime kLast{9999, 12, 31, 23, 59, 59, 999};
    const DateTime t = addSeconds(start_, elapsed_());
    return t > kLast ? kLast : t;
}

DateTime RunningClock::addSeconds(const DateTime& t, double seconds) {
    constexpr int64_t msPerDay = 86'400'000;
    const int64_t msOfDay = ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
    const int64_t total = daysSinceEpoch(t.year, t.month, t.day) * msPerDay + msOfDay + std::llround(seconds * 1000);
    // Rounds down rather than towards zero, which keeps the time of day from going negative before
    // the epoch: a total of -1 gives day -1 and 86,399,999 ms, that is 23:59:59.999.
    const int64_t days = total >= 0 ? total / msPerDay : (total - msPerDay + 1) / msPerDay;
    int64_t ms = total - days * msPerDay;
    DateTime out = fromDaysSinceEpoch(days);
    out.millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    out.second = static_cast<int>(ms % 60);
    ms /= 60;
    out.minute = static_cast<int>(ms % 60);
    out.hour = static_cast<int>(ms / 60);
    return out;
}

}  // namespace engine
