/*
 * Checks that a drag leaves a non-interactable scrollbar's value and listeners alone, and works
 * again once the switch is back on.
 */
#include "engine/ui/scrollbar.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

TEST(Scrollbar, ANonInteractableBarTakesNoDragUntilSwitchedBackOn) {
    Harness h;
    Object& canvas = testing::makeCanvas(h.app());
    Object& track = testing::makeBox(h.app(), "Bar", canvas, {}, {400, 20});
    auto& bar = track.addComponent<Scrollbar>();
    RectTransform& handle = rectOf(testing::makeBox(h.app(), "Handle", track, {}, {}));
    bar.handleRect = Handle<RectTransform>(&handle);
    bar.setSize(0.5f);
    bar.setValue(1);
    int changes = 0;
    // Added after the setValue(1) above, so that change is not counted.
    bar.onValueChanged.add([&](float) { ++changes; });
    bar.interactable = false;
    EXPECT_FALSE(bar.isInteractable());
    h.drag("Handle", {-100, 0}, 4);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(changes, 0);
    bar.interactable = true;
    h.drag("Handle", {-100, 0}, 4);
    // Half of the 400 long track is handle, which leaves 200 of travel: 100 to the left takes the
    // value from 1 to 0.5.
    EXPECT_NEAR(bar.value(), 0.5f, 1e-5f);
    EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace engine
