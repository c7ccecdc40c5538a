/*
 * Runs the strip in a real scroll area, stepping frames through the harness: going to panels,
 * jumping, dragging, adding a panel, having none, and coming to rest. The fixture makes five
 * panels as wide as the viewport and steps once, so they are laid out before a test begins. Tests
 * compare the target index with what is on screen through centred(), and several check the order
 * of notifications in changes.
 */
#include "engine/ui/snap_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

using testing::makeBox;
using testing::makeCanvas;

// A 400x300 viewport at the screen centre with five panels.
class Strip : public ::testing::Test {
protected:
    Strip() {
        RectTransform& c = rectOf(h.app().createObject("Content", &viewport));
        scroll.content = Handle<RectTransform>(&c);
        for (int i = 0; i < 5; ++i) makeBox(h.app(), "Panel" + std::to_string(i), c.object(), {}, {400, 300});
        // Listening starts before the first step, so a notification sent while the strip opens
        // would show up in the expected lists.
        strip.onPanelChanged.add([this](int i) { changes.push_back(i); });
        h.step();
    }
    // The panel whose centre is at the viewport's centre, or -1.
    int centred() {
        // The tolerance of half a pixel absorbs rounding, and is far too small for two
        // neighbouring panels to match.
        Vec2 mid = rectOf(viewport).screenCenter();
        for (int i = 0; i < 5; ++i)
            if ((rectOf(h.obj("Panel" + std::to_string(i))).screenCenter() - mid).length() < 0.5f) return i;
        return -1;
    }
    // Members are built in the order declared, before the constructor's body: the canvas needs h,
    // the viewport needs the canvas, and the components need the viewport.
    Harness h;
    Object& canvas = makeCanvas(h.app());
    Object& viewport = makeBox(h.app(), "Viewport", canvas, {0, 0}, {400, 300});
    ScrollRect& scroll = viewport.addComponent<ScrollRect>();
    SnapStrip& strip = viewport.addComponent<SnapStrip>();
    std::vector<int> changes;
};

TEST_F(Strip, OpensOnPanelZeroAndGoToPanelClampsAndGlides) {
    EXPECT_EQ(strip.panelCount(), 5);
    EXPECT_EQ(strip.currentPanel(), 0);
    EXPECT_EQ(centred(), 0);
    struct Case {
        int asked, target;
    } cases[] = {{2, 2}, {9, 4}, {-3, 0}, {4, 4}, {1, 1}};
    // The cases share one strip, each starting where the last one ended. That is why the final
    // list holds all five targets, with 9 clamped to 4 and -3 to 0.
    for (auto c : cases) {
        strip.goToPanel(c.asked);
        EXPECT_EQ(strip.currentPanel(), c.target) << c.asked;
        h.step();
        EXPECT_TRUE(strip.gliding() || c.target == 0) << c.asked;
        // Longer than the default glideTime of 0.25 seconds, so the glide is over.
        h.advance(0.3);
        EXPECT_FALSE(strip.gliding());
        EXPECT_EQ(centred(), c.target) << c.asked;
    }
    EXPECT_EQ(changes, (std::vector<int>{2, 4, 0, 4, 1}));
}

TEST_F(Strip, NextAndPreviousStopAtTheEndsAndTellOnlyRealChanges) {
    strip.previousPanel();
    // Four of the six calls move the target from 0 to 4. The other two are clamped to 4 and notify
    // nobody, like the previousPanel at panel 0 above.
    for (int i = 0; i < 6; ++i) strip.nextPanel();
    EXPECT_EQ(strip.currentPanel(), 4);
    strip.previousPanel();
    // No frame ran between the calls, so each one replaced the glide before it and only the last
    // is seen to move.
    h.advance(0.3);
    EXPECT_EQ(strip.currentPanel(), 3);
    EXPECT_EQ(centred(), 3);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3, 4, 3}));
}

TEST_F(Strip, JumpPutsThePanelInPlaceAtOnce) {
    strip.jumpToPanel(3);
    EXPECT_FALSE(strip.gliding());
    // Checked without a step, since jumpToPanel moves the content itself and does not wait for
    // update.
    EXPECT_EQ(centred(), 3);
}

TEST_F(Strip, ADragEndsOnTheNearestPanelOrOneOnWhenItWentFarEnough) {
    struct Case {
        float dx;
        int target;
    } cases[] = {
        {-40, 0},   // a tenth of a panel: back to where it was
        {-120, 1},  // past the swipe threshold: one on
        {-240, 2},  // past half a panel from 1: nearest is 2
        {120, 1},   // back one
        {300, 0},
    };
    // Each drag starts on the panel where the last one ended. From panel 1, -240 is 0.6 of a panel
    // and 1.6 rounds to 2; from panel 2, 120 leads to 1.7, which rounds back to 2, so the
    // threshold takes it on to 1.
    for (auto c : cases) {
        h.drag("Viewport", {c.dx, 0});
        h.advance(0.4);
        EXPECT_EQ(strip.currentPanel(), c.target) << c.dx;
        EXPECT_EQ(centred(), c.target) << c.dx;
    }
}

TEST_F(Strip, WithSwipesOffADragMovesNothing) {
    strip.setSwipesEnabled(false);
    // Three quarters of a panel, enough to reach the next one with swipes on, as the same drag
    // does further down.
    h.drag("Viewport", {-300, 0});
    h.advance(0.4);
    EXPECT_EQ(strip.currentPanel(), 0);
    EXPECT_EQ(centred(), 0);
    strip.nextPanel();  // code still moves it
    h.advance(0.4);
    EXPECT_EQ(centred(), 1);
    strip.setSwipesEnabled(true);
    h.drag("Viewport", {-300, 0});
    h.advance(0.4);
    EXPECT_EQ(strip.currentPanel(), 2);
}

TEST_F(Strip, AddingAPanelReLaysTheStripKeepingItsPanel) {
    strip.jumpToPanel(4);
    makeBox(h.app(), "Panel5", scroll.content->object(), {}, {400, 300});
    // update now finds six panels where five were laid out, and jumps to the target in the wider
    // content.
    h.step();
    EXPECT_EQ(strip.panelCount(), 6);
    EXPECT_EQ(centred(), 4);
    strip.nextPanel();
    // Index 5 exists only since the new panel; among five the call would have been clamped to 4.
    EXPECT_EQ(strip.currentPanel(), 5);
}

TEST(StripEmpty, NoPanelsDoesNothing) {
    Harness h;
    Object& canvas = makeCanvas(h.app());
    Object& viewport = makeBox(h.app(), "Viewport", canvas, {0, 0}, {400, 300});
    auto& scroll = viewport.addComponent<ScrollRect>();
    scroll.content = Handle<RectTransform>(&rectOf(h.app().createObject("Content", &viewport)));
    auto& strip = viewport.addComponent<SnapStrip>();
    h.step();
    // Both calls return before they touch the target, because the panel count is 0.
    strip.nextPanel();
    strip.goToPanel(3);
    h.drag("Viewport", {-200, 0});
    h.step(20);
    EXPECT_EQ(strip.currentPanel(), 0);
    EXPECT_EQ(strip.panelCount(), 0);
}

// A window at rest steps nothing: the strip and its scroll area rest once
// a glide is over, and a glide asked for by code wakes them until it ends.
TEST_F(Strip, RestsBetweenGlidesAndAGlideKeepsTheFramesComing) {
    h.advance(0.5);
    EXPECT_TRUE(h.app().idleFor().has_value());
    strip.goToPanel(3);
    int frames = 0;
    // The limit of 200 frames keeps a strip that never rests from hanging the test.
    for (; !h.app().idleFor() && frames < 200; ++frames) h.step();
    EXPECT_GT(frames, 5) << "the glide takes a quarter of a second";
    EXPECT_EQ(centred(), 3);
    // The strip's own resting() does not look at the content's position, so the wake-up has to
    // come from elsewhere in the app.
    scroll.content->anchoredPosition.x += 37;  // moved by code, off its panel
    EXPECT_FALSE(h.app().idleFor().has_value());
}

}  // namespace
}  // namespace engine
