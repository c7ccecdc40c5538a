#include "engine/script/explore_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"

namespace engine::script {
namespace {

// A seed picks the same events whatever the build: a step's draws (a
// point's two fractions, a drag's two ends) are taken in the order the step
// reads, never in an order the compiler may choose, so the long pass's
// failing seed plays the same run again in the sanitizer build. These are
// the points and drags of seed 5's first events over a button and a pager;
// a change of what the picker draws changes them.
TEST(EventPicker, ASeedPicksTheSameEventsOnEveryBuild) {
    Harness h;
    Object& canvas = testing::makeCanvas(h.app());
    testing::makeBox(h.app(), "Boton", canvas, {-300, 0}, {200, 100}).addComponent<Button>();
    testing::makeBox(h.app(), "Tira", canvas, {300, 0}, {400, 300}).addComponent<ScrollRect>();
    h.step();
    EventPicker picker(5, {{1280, 720}, {1080, 2340}});
    std::vector<std::string> points;  // the steps with drawn points
    for (int i = 0; i < 30; ++i)
        for (const std::string& l : picker.next(h.app()))
            if (l.starts_with("tap-point") || l.starts_with("drag")) points.push_back(l);
    const std::vector<std::string> want{
        "drag Tira at 0.89 0.54 to 0.50 0.52 1.12",
        "tap-point 0.31 0.54",
        "tap-point 0.31 0.54",
        "tap-point 0.30 0.47",
        "tap-point 0.31 0.49",
        "tap-point 0.23 0.50",
        "tap-point 0.29 0.48",
        "drag Boton to Tira 0.97",
        "tap-point 0.74 0.79",
        "tap-point 0.24 0.49",
        "tap-point 0.61 0.78",
        "drag Tira at 0.15 0.59 to 0.85 0.59 0.40",
        "drag Tira at 0.75 0.54 to 0.06 0.63 0.39",
    };
    EXPECT_EQ(points, want);
}

}  // namespace
}  // namespace engine::script
