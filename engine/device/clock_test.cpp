/*
 * Checks RunningClock's date arithmetic and its upper limit. A table drives addSeconds directly
 * through carries into minutes, days, months and years; the other checks go through now(), with a
 * local variable serving as the seconds counter, so no test waits for real time.
 */
#include "engine/device/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RunningClock, RunsOnFromItsStartAcrossDaysMonthsAndYears) {
    const struct {
        DateTime start;
        double seconds;
        DateTime expected;
    } cases[] = {
        {{2024, 5, 10, 8, 0, 0}, 0, {2024, 5, 10, 8, 0, 0}},
        {{2024, 5, 10, 8, 0, 0}, 90.25, {2024, 5, 10, 8, 1, 30, 250}},
        {{2024, 5, 10, 23, 59, 59}, 1, {2024, 5, 11, 0, 0, 0}},
        {{2024, 2, 28, 23, 0, 0}, 3600, {2024, 2, 29, 0, 0, 0}},  // a leap year
        {{2023, 2, 28, 23, 0, 0}, 3600, {2023, 3, 1, 0, 0, 0}},
        {{2024, 12, 31, 23, 59, 59, 500}, 0.5, {2025, 1, 1, 0, 0, 0}},
        {{2024, 5, 10, 8, 0, 0}, 3 * 86400.0, {2024, 5, 13, 8, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(RunningClock::addSeconds(c.start, c.seconds), c.expected);
    }
    double elapsed = 0;
    // Captured by reference, so assigning to elapsed moves the clock at its next now().
    RunningClock clock({2024, 5, 10, 20, 59, 0}, [&elapsed] { return elapsed; });
    EXPECT_EQ(clock.now().hour, 20);
    elapsed = 60;
    EXPECT_EQ(clock.now(), (DateTime{2024, 5, 10, 21, 0, 0}));
}

TEST(RunningClock, StopsAtTheLastMomentOfYear9999) {
    double elapsed = 0;
    RunningClock clock({9999, 12, 30, 23, 59, 59}, [&elapsed] { return elapsed; });
    // One day on from 30 December 23:59:59 is still a valid date and comes back unchanged. Only
    // from 86401 does the sum pass the limit and get replaced by 23:59:59.999.
    elapsed = 86400;
    EXPECT_EQ(clock.now(), (DateTime{9999, 12, 31, 23, 59, 59}));
    elapsed = 86400.5;
    EXPECT_EQ(clock.now(), (DateTime{9999, 12, 31, 23, 59, 59, 500}));
    elapsed = 86401;  // would be 10000-01-01
    EXPECT_EQ(clock.now(), (DateTime{9999, 12, 31, 23, 59, 59, 999}));
    elapsed = 10 * 86400.0;
    EXPECT_EQ(clock.now(), (DateTime{9999, 12, 31, 23, 59, 59, 999}));
}

}  // namespace
}  // namespace engine
