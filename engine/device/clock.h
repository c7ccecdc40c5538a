#pragma once
// Wall clock behind an interface: the desktop reads the system's local time,
// tests set a fake one.
#include <functional>
#include <memory>

#include "engine/time/datetime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;

    // The clock the app uses; the system clock unless one is installed.
    static Clock& current();
    static void install(std::shared_ptr<Clock> clock);  // nullptr: system clock
};

class SystemClock : public Clock {
public:
    DateTime now() const override;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(DateTime t = {}) : time(t) {}
    DateTime now() const override { return time; }
    DateTime time;
};

// Starts at a set time and runs with a seconds counter (a run's app time),
// so a headless run sees the same hours on every machine. It stops at the
// last moment of year 9999, the last a four-digit date can hold.
class RunningClock : public Clock {
public:
    RunningClock(DateTime start, std::function<double()> elapsedSeconds)
        : start_(start), elapsed_(std::move(elapsedSeconds)) {}
    DateTime now() const override;

    // Whole milliseconds later, across days, months and years.
    static DateTime addSeconds(const DateTime& t, double seconds);

private:
    DateTime start_;
    std::function<double()> elapsed_;
};

}  // namespace engine
