#pragma once
// Wall clock behind an interface: the desktop reads the system's local time,
// tests set a fake one.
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

}  // namespace engine
