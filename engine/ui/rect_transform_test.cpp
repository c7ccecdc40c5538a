/*
 * Tests rect placement, canvas scaling and the link between UI and world positions, with the
 * expected numbers worked out by hand. Most tests build a fresh harness and canvas, set anchors,
 * pivots or scales on a rect, and compare its screen corners or centre. Those numbers assume a
 * 1280x720 screen and reference resolution unless a test sets others. The later tests add a camera
 * and check that reading a world position, drawing, hit-testing and dragging agree on one place.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

using testing::makeCanvas;

// The tolerance takes up rounding from the trigonometry and the chained maps; what names the
// failing case.
void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

struct RectCase {
    const char* name;
    std::function<void(RectTransform&, Object&)> setUp;
    // Corner [0] is the rect's own lower-left, so mirrored and turned cases list it to the right
    // of corner [2].
    Vec2 lowerLeft, upperRight;  // screen corners [0] and [2]
};

// A 1280x720 screen canvas at scale 1: its rect spans the screen.
TEST(RectTransform, PlacesCornersOnScreen) {
    // The default rect is 100x100 about the screen's centre (640, 360), hence 590 to 690 by 310 to
    // 410.
    const RectCase cases[] = {
        {"centred default", [](RectTransform&, Object&) {}, {590, 310}, {690, 410}},
        {"anchored lower-left with offset",
         [](RectTransform& r, Object&) {
             r.anchorMin = r.anchorMax = r.pivot = {0, 0};
             r.anchoredPosition = {10, 20};
             r.sizeDelta = {50, 40};
         },
         {10, 20},
         {60, 60}},
        {"top-right pivot",
         [](RectTransform& r, Object&) {
             // The pivot lands at (1280 - 5, 720 - 5) = (1275, 715), and the rect extends 100 left
             // and 50 down from it.
             r.anchorMin = r.anchorMax = r.pivot = {1, 1};
             r.anchoredPosition = {-5, -5};
             r.sizeDelta = {100, 50};
         },
         {1175, 665},
         {1275, 715}},
        {"stretched with offsets",
         [](RectTransform& r, Object&) {
             // Must come before the offsets, because stretch() clears the position and sizeDelta
             // they are stored in. The far corner ends at (1280 - 30, 720 - 40).
             r.stretch();
             r.setOffsetMin({10, 20});
             r.setOffsetMax({-30, -40});
         },
         {10, 20},
         {1250, 680}},
        {"scaled twice",
         [](RectTransform&, Object& o) {
             // The size doubles about the central pivot, so the rect reaches 100 pixels to either
             // side of (640, 360).
             o.transform.localScale = {2, 2, 1};
         },
         {540, 260},
         {740, 460}},
        {"negative scale mirrors",
         [](RectTransform& r, Object& o) {
             // With the pivot at the lower-left corner, that corner stays at (640, 360) and the
             // width runs left to 540.
             r.pivot = {0, 0};
             o.transform.localScale = {-1, 1, 1};
         },
         {640, 360},
         {540, 460}},
        {"turned 90 degrees",
         [](RectTransform& r, Object& o) {
             // The sides differ so that the turn shows. The local corner (-50, -25) turns to (25,
             // -50), which is (665, 310) on screen.
             r.sizeDelta = {100, 50};
             o.transform.localRotationZ = 90;
         },
         {665, 310},
         {615, 410}},
        {"turned about the vertical axis",
         [](RectTransform&, Object& o) { o.transform.localRotationY = 180; },
         {690, 310},
         {590, 410}},
    };
    for (const RectCase& c : cases) {
        // A new harness for each case, so no object carries over from the one before.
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
    // The anchors span 200x50 of the parent; adding (-20, 10) gives 180x60.
    expectNear(child.size(), {180, 60}, "stretched child");
    child.setSize({50, 50});
    // setSize() stores sizeDelta (-150, 0), since the anchors still span 200x50.
    expectNear(child.size(), {50, 50}, "after setSize");
    rectOf(parent).sizeDelta = {400, 100};
    // The child stays stretched after setSize(): the span is now 400 wide, and 400 - 150 = 250.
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
    // The rect's centre is at (740, 360), so the point lies 20 right of it and 10 above.
    expectNear(local, {20, 10}, "local point");
    // The rect ends at x 790 and y 410, so this point is just inside and the next one just past
    // the right side.
    EXPECT_TRUE(r.containsScreenPoint({789, 409}));
    EXPECT_FALSE(r.containsScreenPoint({791, 360}));
    // With no width the map has no inverse, so even the rect's own centre is not hit.
    o.transform.localScale = {0, 1, 1};
    EXPECT_FALSE(r.screenToLocal({760, 370}, local));
    EXPECT_FALSE(r.containsScreenPoint({740, 360}));
}

// While the UI is still, each rect transform remembers its root canvas from
// its parent rect's: the outermost canvas, past nested canvases and objects
// without a rect between, as when nothing is remembered.
TEST(RectTransform, UnderAStillTheCornersAreThoseWorkedOutAlone) {
    Harness h;
    Object& root = makeCanvas(h.app());
    root.getComponent<Canvas>()->referenceResolution = {640, 360};  // two pixels a unit
    Object& panel = h.app().createObject("Panel", &root);
    rectOf(panel).anchoredPosition = {50, 20};
    Object& plain = h.app().createObject("SinRect", &panel);
    Object& inner = h.app().createObject("Interior", &plain);
    // A second canvas inside the first. The root must still be the outer one, and this one is
    // placed as an ordinary rect.
    inner.addComponent<Canvas>();
    rectOf(inner).anchoredPosition = {-30, 10};
    RectTransform& leaf = rectOf(h.app().createObject("Hoja", &inner));
    leaf.anchoredPosition = {5, 5};
    leaf.sizeDelta = {20, 10};
    auto corners = [](const RectTransform& r) {
        std::array<Vec2, 4> c;
        r.screenCorners(c.data());
        return c;
    };
    RectTransform* rects[] = {&leaf, &rectOf(inner), &rectOf(panel)};  // children first: each works its root out
    std::map<RectTransform*, std::array<Vec2, 4>> alone;
    // Recorded before the Still exists, so these corners come from full walks up the tree.
    for (RectTransform* r : rects) alone[r] = corners(*r);
    // Lives to the end of the test, so the calls below use the memos. Nothing may be moved from
    // here on, or the remembered values would be stale.
    const RectTransform::Still still;
    for (RectTransform* r : rects)
        for (int k = 0; k < 4; ++k) expectNear(corners(*r)[k], alone[r][k], r->object().name());
}

TEST(RectTransform, WithoutCanvasTheScreenIsTheParent) {
    Harness h;
    RectTransform& r = rectOf(h.app().createObject("Loose"));
    r.anchorMin = r.anchorMax = {1, 0};
    // The pivot sits on the screen's lower-right corner (1280, 0), so the default 100x100 rect
    // runs 100 left and 100 up.
    r.pivot = {1, 0};
    EXPECT_EQ(&rectOf(r.object()), &r);  // not added twice
    Vec2 corners[4];
    r.screenCorners(corners);
    expectNear(corners[0], {1180, 0}, "lower-left");
    expectNear(corners[2], {1280, 100}, "upper-right");
}

TEST(Canvas, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    // On a 1280x1440 screen the width ratio is 1 and the height ratio 2. Halfway in log space is
    // the square root of 2, about 1.414, where a plain average would give 1.5.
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

// Expand fits the whole reference area on any shape: tall, wide and 4:3
// screens show all of it, touching two opposite edges.
TEST(Canvas, ExpandKeepsTheWholeReferenceAreaOnScreen) {
    // The expected scale is the smaller of the two ratios. For 2048x1536 they are 1.6 and about
    // 2.13, so 1.6 fits the width and leaves room above and below.
    struct Case {
        int w, h;
        float want;
    } cases[] = {{1280, 720, 1}, {1080, 2340, 1080 / 1280.f}, {2340, 1080, 1.5f}, {2048, 1536, 1.6f}};
    for (const Case& c : cases) {
        Harness h;
        Screen::setSize(c.w, c.h);
        Object& canvasObject = makeCanvas(h.app());
        Canvas& canvas = *canvasObject.getComponent<Canvas>();
        canvas.scaleMode = Canvas::ScaleMode::Expand;
        EXPECT_NEAR(canvas.scaleFactor(), c.want, 1e-5f) << c.w << "x" << c.h;
        // Stands for the reference area itself, centred on the canvas, so its corners show whether
        // the whole area is visible.
        RectTransform& r = rectOf(h.app().createObject("Referencia", &canvasObject));
        r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
        r.setSize({1280, 720});
        Vec2 corners[4];
        r.screenCorners(corners);
        // Two opposite edges lie right on the screen's border, so a little slack is left for
        // rounding.
        EXPECT_GE(corners[0].x, -0.01f) << c.w << "x" << c.h;
        EXPECT_GE(corners[0].y, -0.01f) << c.w << "x" << c.h;
        EXPECT_LE(corners[2].x, c.w + 0.01f) << c.w << "x" << c.h;
        EXPECT_LE(corners[2].y, c.h + 0.01f) << c.w << "x" << c.h;
    }
}

TEST(Canvas, ScreenCanvasScalesItsUnitsAndSpansTheScreen) {
    Harness h;
    Screen::setSize(1920, 1080);
    Object& canvas = makeCanvas(h.app());
    // The scale is 1.5 here, and 1920x1080 divided by it gives the reference size back.
    expectNear(rectOf(canvas).size(), {1280, 720}, "canvas rect in reference units");
    RectTransform& r = rectOf(h.app().createObject("R", &canvas));
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    Vec2 corners[4];
    r.screenCorners(corners);
    expectNear(corners[0], {0, 0}, "lower-left");
    // The default size of 100 units covers 150 pixels at this scale.
    expectNear(corners[2], {150, 150}, "upper-right");
}

TEST(Canvas, WorldCanvasWithoutCameraIsOnePixelPerUnit) {
    Harness h;
    Object& o = h.app().createObject("World");
    Canvas& canvas = o.addComponent<Canvas>();
    canvas.mode = Canvas::Mode::World;
    o.transform.localPosition = {100, -50, 0};
    RectTransform& r = rectOf(h.app().createObject("R", &o));
    // The canvas's position counts from the screen's centre: (640 + 100, 360 - 50).
    expectNear(r.screenCenter(), {740, 310}, "world canvas child");
}

// One place for a UI object: its world position is where it is drawn and
// hit, on screen and world canvases, wherever it is anchored, at both screen
// sizes; setting it moves the rect there.
TEST(UiWorldPosition, IsTheDrawnCentreAndSettingItMovesTheRect) {
    struct Size {
        int w, h;
    };
    struct Anchor {
        const char* name;
        Vec2 at, offset;
    };
    const Size sizes[] = {{1280, 720}, {1920, 1080}};
    const Anchor anchors[] = {
        {"lower-left", {0, 0}, {60, 40}}, {"upper-right", {1, 1}, {-60, -40}}, {"centre", {0.5f, 0.5f}, {25, -15}}};
    for (Canvas::Mode mode : {Canvas::Mode::Screen, Canvas::Mode::World})
        for (const Size& size : sizes)
            for (const Anchor& a : anchors) {
                // Names the mode, screen size and anchor, since the same checks run for twelve
                // combinations.
                const std::string what = std::string(mode == Canvas::Mode::Screen ? "screen " : "world ") +
                                         std::to_string(size.w) + "x" + std::to_string(size.h) + " " + a.name;
                Harness h;
                Screen::setSize(size.w, size.h);
                // A camera off the origin, one world unit to a pixel.
                Object& eye = h.app().createObject("Camara");
                eye.addComponent<Camera>().orthographicSize = size.h / 2.f;
                // Off the origin, so code that took world points for screen pixels would show a
                // difference.
                eye.transform.localPosition = {100, 50, -10};
                Object& canvasObject = makeCanvas(h.app());
                canvasObject.getComponent<Canvas>()->mode = mode;
                canvasObject.transform.localPosition = {-200, 80, 0};
                Object& button = testing::makeBox(h.app(), "Boton", canvasObject, a.offset, {80, 50});
                RectTransform& r = rectOf(button);
                // Changed after the box is made, so its offset now counts from this anchor.
                r.anchorMin = r.anchorMax = a.at;

                const Vec3 p = button.worldPosition();
                // Compares two separate paths: the world position sent through the camera, and the
                // rect's own map to the screen.
                expectNear(Camera::toScreen(p), r.screenCenter(), what + ": drawn centre");
                // Hit-testing must find the button at the very point where its world position says
                // it is drawn.
                EXPECT_EQ(EventSystem::current()->raycast(Camera::toScreen(p)), &button) << what;

                const Vec2 before = r.screenCenter();
                button.setWorldPosition(p + Vec3{30, -20, 0});
                expectNear(button.worldPosition().xy(), p.xy() + Vec2{30, -20}, what + ": reads back");
                // One world unit is one pixel here, so the same (30, -20) is expected on screen.
                // On a screen canvas at scale 1.5 that takes a change of only (20, -13.33) in
                // anchoredPosition.
                expectNear(r.screenCenter(), before + Vec2{30, -20}, what + ": the rect moved");
            }
}

// The usual drag: the offset from the finger's world point, taken at the
// press, is kept while the finger moves.
TEST(UiWorldPosition, ADraggedLabelKeepsItsPressOffset) {
    // Written as game code would do it, through world positions alone, with no knowledge of
    // anchors or canvas scale.
    struct DragByOffset : Component, IBeginDragHandler, IDragHandler {
        Vec3 offset;
        void onBeginDrag(PointerEvent& e) override {
            offset = object().worldPosition() - Camera::toWorld(e.pressPosition);
        }
        void onDrag(PointerEvent& e) override { object().setWorldPosition(Camera::toWorld(e.position) + offset); }
    };
    Harness h;
    Screen::setSize(1920, 1080);  // canvas scale 1.5
    // 540 is half the screen's height, so one world unit is one pixel and the finger's movement
    // can be compared directly.
    h.app().createObject("Camara").addComponent<Camera>().orthographicSize = 540;
    Object& label = testing::makeBox(h.app(), "Etiqueta", makeCanvas(h.app()), {-200, 100}, {160, 60});
    label.addComponent<DragByOffset>();
    RectTransform& r = rectOf(label);
    // Without the kept offset the label's centre would jump to the finger, and it would end (50,
    // -20) away from the expected place.
    const Vec2 press = r.screenCenter() + Vec2{50, -20};  // off the centre
    const Vec2 before = r.screenCenter();
    h.pressAt(press);
    for (int i = 1; i <= 4; ++i) {
        Input::current().queuePointer({PointerInput::Phase::Move, 0, press + Vec2{75.f * i, 40.f * i}});
        // A frame after each queued move, so the drag goes through intermediate positions and an
        // error that builds up with every event would show.
        h.step();
    }
    // The release is at the last move's point, 4 * (75, 40) = (300, 160), so it adds no movement
    // of its own.
    h.releaseAt(press + Vec2{300, 160});
    expectNear(r.screenCenter(), before + Vec2{300, 160}, "moved with the finger");
}

}  // namespace
}  // namespace engine
