/*
 * Exercises the paged view through the kit's scene builder, a simulated harness and the objects'
 * names, with no mocks. Each test builds a view, then moves it by code, drag or tap, and lets
 * harness time run until the movement ends. Results are read from two independent sides: `fase`,
 * the number the index row publishes at once, and `centred`, which measures where the pages really
 * lie. Checking both catches a view whose index and picture disagree.
 */
#include "core/widgets/paged_scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/widgets/index_table_manager.h"
#include "core/widgets/paged_view.h"
#include "core/widgets/ui_kit.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

using Velmar::PagedScrollRect;

class Paged : public ::testing::Test {
protected:
    // The builder takes `pages` and `o` by value because it is stored with the scene and runs at
    // load, when a reference to these parameters would rest on the caller's stack. Tests may call
    // this again in a loop: the scene is registered under the same name and loaded anew.
    void build(int pages, kit::PagedViewOptions o = {}) {
        h.app().registerScene("Paginas", [pages, o](engine::App& app) {
            auto& canvas = kit::screenCanvas(app);
            kit::PagedView v = kit::pagedView(canvas, "Vista", {0, 0, 800, 500}, pages, o);
            for (auto* p : v.pages) kit::panel(*p, "Fondo", kit::color::fondoPanel);
        });
        h.load("Paginas");
    }
    // Looked up by name on each call, so it finds the present view after a second `build`. It
    // dereferences without a check and needs a loaded scene.
    PagedScrollRect& view() { return *h.obj("Vista").getComponent<PagedScrollRect>(); }
    int fase() { return kit::fase(); }
    // The page whose centre lies at the centre of the pages' frame, or -1.
    int centred() {
        // The viewport, not the whole view, is the reference: with dots it ends above their band,
        // so the two centres differ in height.
        const engine::Vec2 mid = engine::rectOf(h.obj("Viewport")).screenCenter();
        for (size_t i = 0; i < view().Elements().size(); ++i)
            if ((view().Elements()[i]->screenCenter() - mid).length() < 0.5f) return static_cast<int>(i);
        return -1;
    }
    engine::Harness h;
};

TEST_F(Paged, TheRowHasOneNamedDotPerPageAndStartsOnPageZero) {
    build(4);
    auto& row = *h.obj("Index Table").getComponent<Velmar::IndexTableManager>();
    ASSERT_EQ(row.indexes.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row.indexes[static_cast<size_t>(i)]->name(), "Index " + std::to_string(i + 1));
    EXPECT_EQ(fase(), 0);
    EXPECT_EQ(centred(), 0);
    EXPECT_EQ(h.obj("Indicator").parent()->name(), "Index 1");
}

// The dots take a band of their own at the bottom of the view: the pages
// end above it, and without dots they fill the view.
TEST_F(Paged, TheDotsLieInABandBelowThePages) {
    // With default options the band is 36 + 2 * 6 = 48 units. In this 500-unit box the row spans y
    // -244 to -208 and the pages start at -202, which leaves 6 units between them. The corners
    // used here are 0 bottom left, 1 top left and 2 top right.
    for (bool dots : {true, false}) {
        kit::PagedViewOptions o;
        o.indexTable = dots;
        build(3, o);
        SCOPED_TRACE(dots ? "dots" : "no dots");
        engine::Vec2 view[4], page[4];
        engine::rectOf(h.obj("Vista")).screenCorners(view);
        engine::rectOf(h.obj("Pagina1")).screenCorners(page);
        EXPECT_FLOAT_EQ(page[1].y, view[1].y);  // same top
        EXPECT_FLOAT_EQ(page[0].x, view[0].x);
        EXPECT_FLOAT_EQ(page[2].x, view[2].x);
        if (!dots) {
            EXPECT_FLOAT_EQ(page[0].y, view[0].y);
            continue;
        }
        engine::Vec2 row[4];
        engine::rectOf(h.obj("Index Table")).screenCorners(row);
        EXPECT_GE(row[0].y, view[0].y);  // inside the view
        EXPECT_LT(row[1].y, page[0].y);  // under the pages, with air
        EXPECT_EQ(centred(), 0);
    }
}

// The index changes on the request itself, while the picture follows over time. Activities can
// therefore read `fase` straight after the call, and requests made during the movement leave it
// alone.
TEST_F(Paged, FaseChangesBeforeScrollForwardReturnsAndASecondRequestIsIgnored) {
    build(4);
    view().ScrollForward();
    EXPECT_EQ(fase(), 1);
    EXPECT_TRUE(view().isScrolling);
    view().ScrollForward();  // same frame: the movement is still running
    view().ScrollBack();
    EXPECT_EQ(fase(), 1);
    EXPECT_EQ(view().CurrentSelectedIndex(), 1);
    h.step();
    view().ScrollForward();  // still moving
    EXPECT_EQ(fase(), 1);
    // Longer than the 0.2 s scroll, so the movement has ended and the next request is accepted.
    h.advance(0.25);
    EXPECT_FALSE(view().isScrolling);
    EXPECT_EQ(centred(), 1);
    EXPECT_EQ(h.obj("Indicator").parent()->name(), "Index 2");
    view().ScrollBack();
    EXPECT_EQ(fase(), 0);
    h.advance(0.25);
    EXPECT_EQ(centred(), 0);
}

// There is no page after index 2, yet the request still counts: the selection event fires once
// with the same page and a full scroll runs. Code waiting for `isScrolling` to fall sees the same
// sequence as on other pages.
TEST_F(Paged, TheLastPagesScrollForwardRunsAMovementThatGoesNowhere) {
    build(3);
    view().InstantScrollTo(2);
    int selections = 0;
    view().onSelectionChange.add([&](engine::Object* o) {
        ++selections;
        EXPECT_EQ(o, &h.obj("Pagina3"));
    });
    view().ScrollForward();
    EXPECT_TRUE(view().isScrolling);
    EXPECT_EQ(fase(), 2);
    EXPECT_EQ(selections, 1);
    h.step(5);
    EXPECT_TRUE(view().isScrolling);  // a full-length scroll: 0.2 s
    h.advance(0.2);
    EXPECT_FALSE(view().isScrolling);
    EXPECT_EQ(centred(), 2);
}

// With four pages `fase` is 3 minus the selected index: index 0 gives 3, index 2 gives 1 and index
// 1 gives 2. Only the published number is mirrored; `CurrentSelectedIndex` keeps counting from the
// first page.
TEST_F(Paged, InvertedOrderMirrorsTheIndicator) {
    kit::PagedViewOptions o;
    o.invertOrder = true;
    build(4, o);
    EXPECT_EQ(fase(), 3);
    view().ScrollForward();  // inverted: forward is the previous index, none before 0
    EXPECT_EQ(view().CurrentSelectedIndex(), 0);
    view().InstantScrollTo(2);
    EXPECT_EQ(fase(), 1);
    view().ScrollForward();
    EXPECT_EQ(view().CurrentSelectedIndex(), 1);
    EXPECT_EQ(fase(), 2);
}

TEST_F(Paged, ChangingTheNumberOfActivePagesGoesBackToPageZero) {
    build(5);
    // Index 3 would still be valid among the four pages left, so the return to 0 comes from the
    // change in number and not from clamping.
    view().InstantScrollTo(3);
    EXPECT_EQ(fase(), 3);
    h.obj("Pagina5").setActive(false);
    // The view reacts to the switched-off page during its frame updates, so frames must pass
    // before the checks.
    h.step(2);
    EXPECT_EQ(view().Elements().size(), 4u);
    EXPECT_EQ(fase(), 0);
    EXPECT_EQ(centred(), 0);
    EXPECT_EQ(h.obj("Index Table").childCount(), 4u);
}

TEST_F(Paged, SwipesTurnPagesAndSlowOrCrossDragsSnapBack) {
    build(4);
    struct Case {
        engine::Vec2 move;
        int frames;
        int page;
    } cases[] = {
        {{-200, 0}, 5, 1},                     // a quick swipe left: next page
        {{-200, 0}, 40, 1},                    // too slow for a swipe: back to the page
        {{0, -200}, 5, 1},                     // across the axis: cancel
        {{-200, 0}, 5, 2},  {{200, 0}, 5, 1},  // right: back one
    };
    // The cases share one view and build on each other: the pages run 0, 1, 1, 1, 2, 1. Reordering
    // or inserting a case changes the expected page of those after it.
    for (const Case& c : cases) {
        h.drag("Vista", c.move, c.frames);
        h.advance(0.4);
        EXPECT_FALSE(view().isScrolling);
        EXPECT_EQ(fase(), c.page) << c.move.x << "," << c.move.y << " in " << c.frames;
        EXPECT_EQ(centred(), c.page) << c.move.x << "," << c.move.y << " in " << c.frames;
    }
}

// With three pages, forward from 2 gives 0 and back from 0 gives 2. Going linear clears the
// infinite flag, and setting it again there logs a message.
TEST_F(Paged, InfiniteScrollingWrapsOnlyInTheCircularLayout) {
    kit::PagedViewOptions o;
    o.layoutMode = Velmar::LayoutMode::Circular;
    build(3, o);
    view().InfiniteScrolling(true);
    view().InstantScrollTo(2);
    view().ScrollForward();
    EXPECT_EQ(fase(), 0);
    // Lets the wrap finish, since a request during a movement is ignored.
    h.advance(0.3);
    view().ScrollBack();
    EXPECT_EQ(fase(), 2);
    view().LayoutModeEnum(Velmar::LayoutMode::Linear);
    EXPECT_FALSE(view().InfiniteScrolling());
    view().InfiniteScrolling(true);
    EXPECT_TRUE(h.log().contains("Infinite Scrolling only works with Circular Layout Mode!"));
}

TEST_F(Paged, NoPagesAndPagesOfNoSizeDoNothingHarmful) {
    // Zero pages covers an empty element list; three pages shrunk to nothing covers divisions by a
    // page size of zero. The calls that follow also ask for indexes 5 and 7, which neither view
    // has.
    for (int pages : {0, 3}) {
        build(pages);
        if (pages > 0) {
            // The kit builds views with `FitToViewport`; the mode is changed first so that the
            // zero sizes set next are the ones arranged.
            view().ResizeModeEnum(Velmar::ResizeMode::Free);
            for (auto& e : view().Elements()) e->setSize({0, 0});
            view().UseMargin(false);
            view().ArrangeElements(false);
        }
        view().ScrollForward();
        h.advance(0.3);
        view().ScrollBack();
        view().SnapAtNearest();
        view().ScrollTo(5);
        view().InstantScrollTo(7);
        h.drag("Vista", {-200, 0});
        h.advance(0.5);
        // `isfinite` is false for both NaN and infinity, so one check covers 0/0 as well as x/0.
        EXPECT_TRUE(std::isfinite(view().ScrollAngle())) << pages;
        EXPECT_FALSE(view().isScrolling) << pages;
        for (auto& e : view().Elements()) EXPECT_TRUE(std::isfinite(e->anchoredPosition.x)) << pages;
        EXPECT_GE(fase(), 0);
        // `max` gives the empty view the range 0 to 0 instead of a range with no value.
        EXPECT_LT(fase(), std::max(pages, 1));
    }
}

TEST_F(Paged, AViewThatIsNotDraggableTurnsOnlyByCode) {
    kit::PagedViewOptions o;
    o.draggable = false;
    build(4, o);
    struct Case {
        engine::Vec2 move;
        int frames;
    } cases[] = {
        {{-200, 0}, 5},   // a swipe
        {{-300, 0}, 40},  // a slow drag
        {{0, -200}, 5},   // across the axis
        {{0, 0}, 1},      // a tap
    };
    for (const Case& c : cases) {
        h.drag("Vista", c.move, c.frames);
        // Checked before time advances: a view that moved and then snapped back would pass the
        // later checks but fail here.
        EXPECT_EQ(view().ScrollAngle(), 0) << c.move.x << "," << c.move.y;
        h.advance(0.4);
        EXPECT_EQ(fase(), 0) << c.move.x << "," << c.move.y;
        EXPECT_EQ(centred(), 0) << c.move.x << "," << c.move.y;
    }
    view().ScrollForward();
    h.advance(0.4);
    EXPECT_EQ(fase(), 1);
    EXPECT_EQ(centred(), 1);
}

TEST_F(Paged, PagesTakeNoTapsWhileTheSnapAfterADragRuns) {
    kit::PagedViewOptions o;
    o.snapMode = Velmar::SnapMode::SnapToNearest;
    build(3, o);
    int clicks = 0;
    // The button covers the whole page, so a tap that misses it was blocked and did not merely
    // land beside it.
    auto& b = kit::image(h.obj("Pagina1"), "Opcion", {0, 0, 800, 500}, kit::color::fondoPanel)
                  .object()
                  .addComponent<engine::Button>();
    b.onClick.add([&] { ++clicks; });
    h.step();
    // `pagedView` puts no `CanvasGroup` on the viewport itself; the view supplies it once it runs.
    auto& pages = *h.obj("Viewport").getComponent<engine::CanvasGroup>();
    h.drag("Vista", {-150, 0}, 40);  // slow: no swipe, snaps back to page 0
    // An assert, because the rest of the test means nothing unless a snap is running.
    ASSERT_TRUE(view().isScrolling);
    EXPECT_FALSE(pages.blocksRaycasts);
    h.tap("Opcion");  // reaches the view: stops the snap, the release snaps again
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(view().isScrolling);
    EXPECT_FALSE(pages.blocksRaycasts);
    h.advance(0.4);
    EXPECT_FALSE(view().isScrolling);
    EXPECT_TRUE(pages.blocksRaycasts);
    EXPECT_EQ(centred(), 0);
    h.tap("Opcion");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ondrel
