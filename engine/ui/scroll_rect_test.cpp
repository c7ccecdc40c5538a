/*
 * Drives a ScrollRect through simulated drags, steps and direct calls, and checks where its
 * content ends up. The fixture supplies the viewport; a test calls makeContent() once its
 * scrollbar, if there is one, is assigned. Much of the arithmetic rests on 1200 of content in a
 * view 300 high, which leaves 900 to scroll: anchoredPosition.y is 0 at the top and 900 at the
 * bottom, while the normalized position runs from 1 to 0.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/scrollbar.h"

namespace engine {
namespace {

using testing::makeBox;
using testing::makeCanvas;

// A 400x300 viewport at the screen centre over a tall content, top aligned.
class Scroll : public ::testing::Test {
protected:
    void makeContent(float height) {
        RectTransform& c = rectOf(h.app().createObject("Content", &viewport));
        // Anchors and pivot at the top centre make anchoredPosition.y the distance scrolled down
        // from the top.
        c.anchorMin = c.anchorMax = c.pivot = {0.5f, 1};
        c.sizeDelta = {400, height};
        scroll.content = Handle<RectTransform>(&c);
        h.step();
    }
    RectTransform& content() { return *scroll.content; }
    Harness h;
    // Members are built in declaration order, and from here on each needs one above it.
    Object& canvas = makeCanvas(h.app());
    Object& viewport = makeBox(h.app(), "Viewport", canvas, {0, 0}, {400, 300});
    ScrollRect& scroll = viewport.addComponent<ScrollRect>();
};

TEST_F(Scroll, NormalizedPositionSetByCodeReadsBackExactlyAndStaysPut) {
    makeContent(1200);
    scroll.horizontal = false;
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 1);  // top
    int changes = 0;
    scroll.onValueChanged.add([&](Vec2) { ++changes; });
    // Values such as 1/3 test the stored read-back, since a plain division could round
    // differently.
    for (float v : {0.f, 0.25f, 1.f / 3, 0.7f, 0.123457f, 1.f}) {
        scroll.setVerticalNormalizedPosition(v);
        EXPECT_EQ(scroll.verticalNormalizedPosition(), v);
        Vec2 at = content().anchoredPosition;
        h.step(30);
        EXPECT_EQ(scroll.verticalNormalizedPosition(), v);
        EXPECT_EQ(content().anchoredPosition, at);
        EXPECT_EQ(scroll.velocity(), Vec2{});
    }
    // One event for each value, as each moves the content; the idle steps add none.
    EXPECT_EQ(changes, 6);
    EXPECT_FLOAT_EQ(content().anchoredPosition.y, 0);  // back at the top: 1 is top
}

TEST_F(Scroll, SettingByCodeStopsInertia) {
    makeContent(1200);
    scroll.setVelocity({0, 800});
    h.step(3);
    EXPECT_GT(content().anchoredPosition.y, 0);
    // The content is as wide as the view, so only y moves, to 450.
    scroll.setNormalizedPosition({0.5f, 0.5f});
    EXPECT_EQ(scroll.velocity(), Vec2{});
    h.step(20);
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
}

TEST_F(Scroll, ElasticOverDragSpringsBack) {
    makeContent(1200);
    h.drag("Viewport", {0, -200}, 4);  // pull the top down past the edge
    float pulled = scroll.verticalNormalizedPosition();
    // A pull of 200 in a 300 view stretches by about 80.5 under rubberDelta(), so the normalized
    // position is near 1 + 80.5 / 900, or 1.09.
    EXPECT_GT(pulled, 1.05f);
    EXPECT_LT(content().anchoredPosition.y, -50);
    EXPECT_GT(content().anchoredPosition.y, -150);  // the rubber band gives less than the pointer
    h.advance(1.0);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-3);
    EXPECT_EQ(scroll.velocity(), Vec2{});
}

TEST_F(Scroll, ClampedDragStopsAtTheEdge) {
    makeContent(1200);
    scroll.movementType = ScrollRect::MovementType::Clamped;
    h.drag("Viewport", {0, -200}, 4);
    EXPECT_NEAR(content().anchoredPosition.y, 0, 1e-3);
    h.drag("Viewport", {0, 150}, 3);
    h.advance(2.0);
    float y = content().anchoredPosition.y;
    EXPECT_GT(y, 100);
    EXPECT_LE(y, 900 + 1e-3);
}

TEST_F(Scroll, InertiaCarriesAFlingOnAndDecays) {
    makeContent(8000);
    scroll.horizontal = false;
    h.drag("Viewport", {0, 300}, 3);  // a fast upward fling
    float v0 = scroll.velocity().y;
    float y0 = content().anchoredPosition.y;
    EXPECT_GT(v0, 500);
    h.advance(0.5);
    EXPECT_GT(content().anchoredPosition.y, y0 + 100);
    // At the default rate the speed keeps about 0.37 of itself over half a second, 0.135 to the
    // power 0.5.
    EXPECT_LT(scroll.velocity().y, v0 * 0.5f);
    h.advance(5);
    // Exactly zero, because lateUpdate() drops speeds under 1 instead of letting them fade on.
    EXPECT_EQ(scroll.velocity(), Vec2{});
    float rest = content().anchoredPosition.y;
    h.step(10);
    EXPECT_EQ(content().anchoredPosition.y, rest);

    // Without inertia lateUpdate() takes no speed from the drag, so the content stays where it was
    // released.
    scroll.inertia = false;
    h.drag("Viewport", {0, 300}, 3);
    rest = content().anchoredPosition.y;
    h.step(10);
    EXPECT_EQ(content().anchoredPosition.y, rest);
}

TEST_F(Scroll, BoundScrollbarFollowsAndDrives) {
    Object& barObj = makeBox(h.app(), "Bar", canvas, {250, 0}, {20, 300});
    Scrollbar& bar = barObj.addComponent<Scrollbar>();
    bar.direction = Scrollbar::Direction::BottomToTop;
    // Assigned before makeContent() steps the harness, because start() binds the scrollbars only
    // once.
    scroll.verticalScrollbar = Handle<Scrollbar>(&bar);
    makeContent(1200);
    EXPECT_FLOAT_EQ(bar.size(), 0.25f);
    EXPECT_EQ(bar.value(), 1);
    scroll.setVerticalNormalizedPosition(0.25f);
    EXPECT_EQ(bar.value(), 0.25f);
    // setValue() reaches the area through the handler bound in start().
    bar.setValue(0.75f);
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 0.75f);
}

// Rows added after the start, with no scroll yet: the handle shows the view's
// share at once. Content that fits the view does not scroll, and its bar,
// which would stand at full length, is not shown.
TEST_F(Scroll, TheHandleFollowsContentThatGrowsWithoutAMove) {
    Object& barObj = makeBox(h.app(), "Bar", canvas, {250, 0}, {20, 300});
    Scrollbar& bar = barObj.addComponent<Scrollbar>();
    bar.direction = Scrollbar::Direction::BottomToTop;
    scroll.verticalScrollbar = Handle<Scrollbar>(&bar);
    makeContent(300);
    EXPECT_FLOAT_EQ(bar.size(), 1);
    EXPECT_FALSE(barObj.activeSelf());
    // Only the size changes, so this relies on lateUpdate() comparing sizes with those last
    // fitted; 300 / 1500 gives 0.2.
    content().sizeDelta = {400, 1500};
    h.step();
    EXPECT_FLOAT_EQ(bar.size(), 0.2f);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_TRUE(barObj.activeSelf());
    EXPECT_EQ(content().anchoredPosition.y, 0) << "nothing moved";
    content().sizeDelta = {400, 120};
    h.step();
    EXPECT_FALSE(barObj.activeSelf());
}

TEST_F(Scroll, WithItsDragOffOnlyCodeMovesTheArea) {
    makeContent(1200);
    scroll.horizontal = false;
    struct Case {
        const char* what;
        float set;         // set by code once the drag is off
        Vec2 flingBefore;  // a drag while it was still on
    } cases[] = {
        {"inside", 0.4f, {}},
        {"past the bottom", -0.2f, {}},
        {"past the top", 1.3f, {}},
        {"after a fling", 0.6f, {0, 300}},
        {"during an over-stretch", 0.5f, {0, -200}},
    };
    for (const Case& c : cases) {
        scroll.vertical = true;
        // Each case starts from the middle, whatever the one before left behind.
        scroll.setVerticalNormalizedPosition(0.5f);
        if (c.flingBefore != Vec2{}) h.drag("Viewport", c.flingBefore, 3);
        scroll.vertical = false;
        // Set after the switch, so leftover speed is cleared; calculateOffset() skips an axis that
        // is off, so -0.2 and 1.3 are not sprung back.
        scroll.setVerticalNormalizedPosition(c.set);
        const Vec2 at = content().anchoredPosition;
        h.drag("Viewport", {0, 250}, 3);  // drags do nothing now
        h.step(60);
        EXPECT_EQ(scroll.verticalNormalizedPosition(), c.set) << c.what;
        EXPECT_EQ(content().anchoredPosition, at) << c.what;
    }
}

TEST_F(Scroll, SwitchingTheDragOffStopsAMovementAndOnAgainLeavesItStill) {
    makeContent(8000);
    scroll.horizontal = false;
    h.drag("Viewport", {0, 300}, 3);
    ASSERT_GT(scroll.velocity().y, 500);
    scroll.vertical = false;
    // This step lets lateUpdate() zero the speed on the disabled axis, so the position is taken
    // after it.
    h.step();
    const float y = content().anchoredPosition.y;
    h.step(30);
    EXPECT_EQ(content().anchoredPosition.y, y);
    scroll.vertical = true;
    h.step(30);
    EXPECT_EQ(content().anchoredPosition.y, y);
    h.drag("Viewport", {0, 100}, 20);
    EXPECT_GT(content().anchoredPosition.y, y + 50);
}

}  // namespace
}  // namespace engine
