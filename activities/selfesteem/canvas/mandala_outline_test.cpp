/*
 * Draws the outline at two sizes and checks that the seed points land on clear pixels, that the
 * regions grown from them keep their expected order of size, and that the mark shows which way up
 * the picture is.
 */
#include "activities/selfesteem/canvas/mandala_outline.h"

#include <gtest/gtest.h>

#include "activities/selfesteem/canvas/region_fill.h"

namespace ondrel::canvas {
namespace {

// Gives the search its own copy of the pixels and its own marks, so that one count cannot affect
// the next.
int RegionSize(const RgbaImage& outline, int x, int y) {
    Bytes pixels = outline.bytes;
    Bytes marks(static_cast<size_t>(outline.width) * outline.height);
    RegionSwitches s;
    return RunRegion(RegionVariant::LockAreaFillWithThresholdMaskOnlyGetArea,
                     {outline.width, outline.height, pixels, outline.bytes, marks}, s, x, y)
        .fullArea;
}

TEST(MandalaOutline, RegionsAreClosedAndTheMarkSitsUpperLeft) {
    for (int size : {256, 1024}) {
        const RgbaImage o = DrawRingsAndPetals(size);
        const OutlinePoints p = OutlineSeeds(size);
        EXPECT_EQ(o.at(p.centreX, p.centreY).a, 0);
        EXPECT_EQ(o.at(p.petalX, p.petalY).a, 0);
        EXPECT_EQ(o.at(p.betweenX, p.betweenY).a, 0);
        const int outside = RegionSize(o, p.outsideX, p.outsideY);
        const int petal = RegionSize(o, p.petalX, p.petalY);
        const int centre = RegionSize(o, p.centreX, p.centreY);
        EXPECT_GT(petal, 0);
        EXPECT_GT(outside, centre);
        EXPECT_LT(petal + centre + RegionSize(o, p.betweenX, p.betweenY), outside);
        // The outer ring's disc covers pi * 0.45 * 0.45, about 0.64 of the picture, which leaves
        // about 0.36 outside, just under the bound of 0.4.
        EXPECT_LT(outside, size * size * 2 / 5) << size;  // the outer ring holds
        EXPECT_EQ(o.at(1, size - 2).a, 255);              // the mark: upper left
        // The corners mirrored across and down must be clear, or the mark would not tell the
        // orientation.
        EXPECT_EQ(o.at(size - 2, size - 2).a, 0);
        EXPECT_EQ(o.at(1, 1).a, 0);
    }
}

}  // namespace
}  // namespace ondrel::canvas
