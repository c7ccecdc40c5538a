#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/device/screen.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"

namespace engine {
namespace {

using testing::makeCanvas;

void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

struct RectCase {
    const char* name;
    std::function<void(RectTransform&, Object&)> setUp;
    Vec2 lowerLeft, upperRight;  // screen corners [0] and [2]
};

// A 1280x720 screen canvas at scale 1: its rect spans the screen.
TEST(RectTransform, PlacesCornersOnScreen) {
    const RectCase cases[] = {
        {"centred default", [](RectTransform&, Object&) {}, {590, 310}, {690, 410}},
        {"anchored lower-left with offset",
         [](RectTransform& r, Object&) {
             r.anchorMin = r.anchorMax = r.pivot = {0, 0};
             r.anchoredPosition = {10, 20};
             r.sizeDelta = {50, 40};
         },
         {10, 20}, {60, 60}},
        {"top-right pivot",
         [](RectTransform& r, Object&) {
             r.anchorMin = r.anchorMax = r.pivot = {1, 1};
             r.anchoredPosition = {-5, -5};
             r.sizeDelta = {100, 50};
         },
         {1175, 665}, {1275, 715}},
        {"stretched with offsets",
         [](RectTransform& r, Object&) {
             r.stretch();
             r.setOffsetMin({10, 20});
             r.setOffsetMax({-30, -40});
         },
         {10, 20}, {1250, 680}},
        {"scaled twice", [](RectTransform&, Object& o) { o.transform.localScale = {2, 2, 1}; }, {540, 260}, {740, 460}},
        {"negative scale mirrors",
         [](RectTransform& r, Object& o) {
             r.pivot = {0, 0};
             o.transform.localScale = {-1, 1, 1};
         },
         {640, 360}, {540, 460}},
        {"turned 90 degrees",
         [](RectTransform& r, Object& o) {
             r.sizeDelta = {100, 50};
             o.transform.localRotationZ = 90;
         },
         {665, 310}, {615, 410}},
        {"turned about the vertical axis",
         [](RectTransform&, Object& o) { o.transform.localRotationY = 180; }, {690, 310}, {590, 410}},
    };
    for (const RectCase& c : cases) {
        Harness h;
        Object& canvas = makeCanvas(h.app());
        Object& o = h.app().createObject("R", &canvas);
        RectTransform& r = rectOf(o);
        c.setUp(r, o);
        Vec2 corners[4];
        r.screenCorners(corners);
        expectNear(corners[0], c.lowerLeft, c.name);
        expectNear(corners[2], c.upperRight, c.name);
    }
}

TEST(RectTransform, SizesReadableRightAfterSetting) {
    Harness h;
    Object& canvas = makeCanvas(h.app());
    Object& parent = h.app().createObject("P", &canvas);
    rectOf(parent).sizeDelta = {200, 100};
    RectTransform& child = rectOf(h.app().createObject("C", &parent));
    child.anchorMin = {0, 0};
    child.anchorMax = {1, 0.5f};
    child.sizeDelta = {-20, 10};
    expectNear(child.size(), {180, 60}, "stretched child");
    child.setSize({50, 50});
    expectNear(child.size(), {50, 50}, "after setSize");
    rectOf(parent).sizeDelta = {400, 100};
    expectNear(child.size(), {250, 50}, "follows the parent");
    // Child at its parent's lower-left: the parent spans 440..840 x 310..410.
    child.anchorMin = child.anchorMax = child.pivot = {0, 0};
    child.anchoredPosition = {};
    child.sizeDelta = {50, 50};
    expectNear(child.screenCenter(), {465, 335}, "nested placement");
}

TEST(RectTransform, ScreenToLocalAndContains) {
    Harness h;
    Object& canvas = makeCanvas(h.app());
    Object& o = h.app().createObject("R", &canvas);
    RectTransform& r = rectOf(o);
    r.anchoredPosition = {100, 0};
    Vec2 local;
    ASSERT_TRUE(r.screenToLocal({760, 370}, local));
    expectNear(local, {20, 10}, "local point");
    EXPECT_TRUE(r.containsScreenPoint({789, 409}));
    EXPECT_FALSE(r.containsScreenPoint({791, 360}));
    o.transform.localScale = {0, 1, 1};
    EXPECT_FALSE(r.screenToLocal({760, 370}, local));
    EXPECT_FALSE(r.containsScreenPoint({740, 360}));
}

TEST(RectTransform, WithoutCanvasTheScreenIsTheParent) {
    Harness h;
    RectTransform& r = rectOf(h.app().createObject("Loose"));
    r.anchorMin = r.anchorMax = {1, 0};
    r.pivot = {1, 0};
    EXPECT_EQ(&rectOf(r.object()), &r);  // not added twice
    Vec2 corners[4];
    r.screenCorners(corners);
    expectNear(corners[0], {1180, 0}, "lower-left");
    expectNear(corners[2], {1280, 100}, "upper-right");
}

TEST(Canvas, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match, want;
    } cases[] = {
        {1280, 720, 0.5f, 1}, {1920, 1080, 0, 1.5f}, {1920, 1080, 1, 1.5f},
        {1280, 1440, 0, 1},   {1280, 1440, 1, 2},    {1280, 1440, 0.5f, std::sqrt(2.f)},
    };
    for (const Case& c : cases) {
        Harness h;
        Screen::setSize(c.w, c.h);
        Canvas& canvas = *makeCanvas(h.app()).getComponent<Canvas>();
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.want, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    }
}

TEST(Canvas, ScreenCanvasScalesItsUnitsAndSpansTheScreen) {
    Harness h;
    Screen::setSize(1920, 1080);
    Object& canvas = makeCanvas(h.app());
    expectNear(rectOf(canvas).size(), {1280, 720}, "canvas rect in reference units");
    RectTransform& r = rectOf(h.app().createObject("R", &canvas));
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    Vec2 corners[4];
    r.screenCorners(corners);
    expectNear(corners[0], {0, 0}, "lower-left");
    expectNear(corners[2], {150, 150}, "upper-right");
}

TEST(Canvas, WorldCanvasWithoutCameraIsOnePixelPerUnit) {
    Harness h;
    Object& o = h.app().createObject("World");
    Canvas& canvas = o.addComponent<Canvas>();
    canvas.mode = Canvas::Mode::World;
    o.transform.localPosition = {100, -50, 0};
    RectTransform& r = rectOf(h.app().createObject("R", &o));
    expectNear(r.screenCenter(), {740, 310}, "world canvas child");
}

}  // namespace
}  // namespace engine
