/*
 * Checks the fill and rounded outlines point by point against shapes small enough to work out by
 * hand. Order matters as well as position, since the points are compared index by index, with a
 * small tolerance for the trigonometry's rounding.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void expectPoints(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
    // A size mismatch leaves this helper at once, so the loop never indexes past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << i;
    }
}

const Rect kSquare{0, 0, 100, 100};

TEST(RadialFill, FromTheTopClockwise) {
    EXPECT_TRUE(radialFillPolygon(kSquare, 0, FillStart::Top, true).empty());
    expectPoints(radialFillPolygon(kSquare, 0.25f, FillStart::Top, true), {{50, 50}, {50, 100}, {100, 100}, {100, 50}});
    // A full turn has seven points: the centre, the start, four corners and the start again as the
    // end.
    expectPoints(radialFillPolygon(kSquare, 1, FillStart::Top, true),
                 {{50, 50}, {50, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 100}, {50, 100}});
    // An eighth of a turn sweeps 45 degrees and ends on the corner itself, which must appear once.
    expectPoints(radialFillPolygon(kSquare, 0.125f, FillStart::Top, true), {{50, 50}, {50, 100}, {100, 100}});
    expectPoints(radialFillPolygon(kSquare, 3, FillStart::Top, true),  // clamped to a full turn
                 radialFillPolygon(kSquare, 1, FillStart::Top, true));
}

TEST(RadialFill, OtherStartsAndDirections) {
    expectPoints(radialFillPolygon(kSquare, 0.25f, FillStart::Top, false), {{50, 50}, {50, 100}, {0, 100}, {0, 50}});
    expectPoints(radialFillPolygon(kSquare, 0.5f, FillStart::Bottom, true),
                 {{50, 50}, {50, 0}, {0, 0}, {0, 100}, {50, 100}});
    // A wide rect: the corner lies off the 45° line, still reached in order.
    expectPoints(radialFillPolygon({0, 0, 200, 100}, 0.25f, FillStart::Top, true),
                 {{100, 50}, {100, 100}, {200, 100}, {200, 50}});
}

TEST(RoundedRect, StaysInsideItsCornersAndClampsTheRadius) {
    const Vec2 corners[4] = {{0, 0}, {0, 40}, {100, 40}, {100, 0}};
    EXPECT_EQ(roundedRectPolygon(corners, 0).size(), 4u);
    auto pts = roundedRectPolygon(corners, 500);  // clamped to 20
    // Four arcs of six segments have seven points each, both ends included. At radius 20 the arcs
    // on a short side meet, and their shared point is kept twice.
    EXPECT_EQ(pts.size(), 28u);
    for (Vec2 p : pts) {
        EXPECT_GE(p.x, -1e-3f);
        EXPECT_LE(p.x, 100 + 1e-3f);
        EXPECT_GE(p.y, -1e-3f);
        EXPECT_LE(p.y, 40 + 1e-3f);
    }
    EXPECT_NEAR(pts.front().x, 20, 1e-3f);  // bottom edge, where the lower-left arc starts
    EXPECT_NEAR(pts.front().y, 0, 1e-3f);
}

}  // namespace
}  // namespace engine
