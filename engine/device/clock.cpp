#include "engine/device/clock.h"

#include <chrono>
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
    int ms = static_cast<int>(duration_cast<milliseconds>(tp.time_since_epoch()).count() % 1000);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec, ms};
}

}  // namespace engine
