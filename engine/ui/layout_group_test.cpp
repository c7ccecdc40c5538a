/*
 * Tests the row and column layout groups by comparing child positions and sizes with figures
 * worked out by hand. The fixture builds a group under a shared canvas and adds children at a
 * deliberately wrong position. A test then triggers the layout, either through a harness frame or
 * by calling apply() directly, and reads the result back through centres(). The inputs are chosen
 * to give whole numbers, so points are compared exactly rather than within a tolerance.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"

namespace engine {
namespace {

using testing::makeCanvas;

class Layout : public ::testing::Test {
protected:
    // The default anchors coincide, so sizeDelta is the group's actual size whatever the canvas
    // measures.
    Object& group(Vec2 size) {
        Object& g = h.app().createObject("Group", &canvas);
        rectOf(g).sizeDelta = size;
        return g;
    }
    // The far-off start position makes a child that the layout skipped fail the comparison of
    // centres.
    Object& child(Object& parent, const std::string& name, Vec2 size) {
        Object& c = h.app().createObject(name, &parent);
        rectOf(c).sizeDelta = size;
        rectOf(c).anchoredPosition = {999, 999};  // wherever the scene left it
        return c;
    }
    // Child centres relative to the group's centre.
    std::vector<Vec2> centres(Object& g) {
        // The pivots stay at their default middle, so a pivot position is also a centre. Inactive
        // children and those awaiting destruction are left out, because the layout gives them no
        // place.
        std::vector<Vec2> out;
        for (auto& c : g.children())
            if (c->activeSelf() && !c->pendingDestroy()) out.push_back(rectOf(*c).localPivotPosition());
        return out;
    }
    // Must stay declared before canvas: members are initialised in declaration order, and canvas
    // is built from h.app().
    Harness h;
    Object& canvas = makeCanvas(h.app());
};

using Points = std::vector<Vec2>;

TEST_F(Layout, RowFollowsSpacingAndChildrenChangedAtRunTime) {
    Object& row = group({500, 100});
    auto& layout = row.addComponent<HorizontalLayoutGroup>();
    layout.spacing = 10;
    for (const char* n : {"A", "B", "C"}) child(row, n, {100, 50});
    h.step();
    // Three widths of 100 and two gaps of 10 make 320, so the row starts at -160 and A's centre is
    // at -110.
    EXPECT_EQ(centres(row), (Points{{-110, 0}, {0, 0}, {110, 0}}));

    layout.spacing = 20;
    child(row, "D", {100, 50});
    h.step();
    // Now 4 * 100 + 3 * 20 = 460, which starts at -230 and puts the first centre at -180.
    EXPECT_EQ(centres(row), (Points{{-180, 0}, {-60, 0}, {60, 0}, {180, 0}}));

    h.obj("B").setActive(false);
    h.obj("D").destroy();
    layout.apply();  // at once, without waiting for a frame
    // A and C remain: 220 long, starting at -110. The gap left by B closes up.
    EXPECT_EQ(centres(row), (Points{{-60, 0}, {60, 0}}));
}

TEST_F(Layout, ColumnWithPaddingAndUpperLeftAlignment) {
    Object& col = group({200, 400});
    auto& layout = col.addComponent<VerticalLayoutGroup>();
    layout.childAlignment = ChildAlignment::UpperLeft;
    layout.padding = {10, 0, 20, 0};
    layout.spacing = 5;
    child(col, "A", {50, 30});
    child(col, "B", {80, 40});
    layout.apply();
    // The content's corner is at (-100 + 10, 200 - 20) = (-90, 180). A's centre is half its size
    // in from there, (-65, 165). B starts 30 + 5 lower at y 145, so its centre is (-50, 125).
    EXPECT_EQ(centres(col), (Points{{-65, 165}, {-50, 125}}));
}

TEST_F(Layout, EqualCellsCentreChildrenWithoutResizingThem) {
    Object& row = group({500, 100});
    auto& layout = row.addComponent<HorizontalLayoutGroup>();
    layout.useCellSize = true;
    layout.cellSize = {100, 100};
    child(row, "A", {50, 50});
    child(row, "B", {80, 20});
    layout.apply();
    // Two cells of 100 start at -100, so the centres fall at -50 and 50 although the children
    // differ in width.
    EXPECT_EQ(centres(row), (Points{{-50, 0}, {50, 0}}));
    EXPECT_EQ(rectOf(h.obj("B")).size(), (Vec2{80, 20}));
}

TEST_F(Layout, EqualCellsShareTheLengthAndResizeEveryChild) {
    Object& row = group({520, 100});
    auto& layout = row.addComponent<HorizontalLayoutGroup>();
    layout.equalCells = true;
    layout.useCellSize = true;  // equal cells win
    layout.padding = {10, 10, 0, 0};
    layout.spacing = 10;
    child(row, "A", {50, 50});
    child(row, "B", {300, 20});
    // Its anchors span the whole group, so its size is that span plus sizeDelta. The layout has to
    // allow for this to give it the same cell as the others.
    Object& stretched = child(row, "C", {0, 0});
    rectOf(stretched).anchorMin = {0, 0};
    rectOf(stretched).anchorMax = {1, 1};
    layout.apply();
    // The cells share 520 - 20 of padding - 20 of spacing = 480, so 160 each. The first centre is
    // at -260 + 10 + 80 = -170.
    EXPECT_EQ(centres(row), (Points{{-170, 0}, {0, 0}, {170, 0}}));
    for (const char* n : {"A", "B", "C"}) EXPECT_EQ(rectOf(h.obj(n)).size(), (Vec2{160, 100})) << n;

    Object& col = group({50, 300});
    auto& column = col.addComponent<VerticalLayoutGroup>();
    column.equalCells = true;
    for (const char* n : {"D", "E", "F"}) child(col, n, {10, 10});
    h.step();  // the frame lays it out too
    // 300 / 3 gives cells 100 high, placed from the top down.
    EXPECT_EQ(centres(col), (Points{{0, 100}, {0, 0}, {0, -100}}));
    EXPECT_EQ(rectOf(h.obj("F")).size(), (Vec2{50, 100}));

    // Too small for its spacing: empty cells, not negative ones.
    rectOf(row).sizeDelta = {20, 100};
    // 20 - 20 of padding - 20 of spacing leaves -20 to share, which has to end as a width of 0.
    layout.apply();
    EXPECT_EQ(rectOf(h.obj("B")).size(), (Vec2{0, 100}));
}

}  // namespace
}  // namespace engine
