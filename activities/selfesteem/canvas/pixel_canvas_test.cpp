#include "activities/selfesteem/canvas/pixel_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "activities/selfesteem/canvas/line_walk.h"
#include "activities/selfesteem/canvas/paint_tools.h"
#include "activities/selfesteem/canvas/shape_lines.h"

namespace ondrel::canvas {
namespace {

const Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

PixelCanvas Blank(int w, int h) {
    PixelCanvas c;
    c.Resize(w, h);
    c.ClearImage(false);
    return c;
}
Rgba At(const PixelCanvas& c, int x, int y) { return ReadRgba(&c.pixels[PixelIndex(c.texWidth, x, y)]); }
std::set<std::pair<int, int>> Painted(const PixelCanvas& c, Rgba colour) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < c.texHeight; ++y)
        for (int x = 0; x < c.texWidth; ++x)
            if (At(c, x, y) == colour) out.insert({x, y});
    return out;
}

TEST(PixelBrush, SizeIsClampedAndSetsTheLineSkip) {
    struct Row {
        int asked, size, div4;
    };
    for (const Row r : {Row{0, 1, 0}, Row{1, 1, 0}, Row{3, 3, 0}, Row{24, 24, 6}, Row{1000, 999, 249}}) {
        PixelCanvas c;
        c.SetBrushSize(r.asked);
        EXPECT_EQ(c.brushSize, r.size) << r.asked;
        EXPECT_EQ(c.brushSizeDiv4, r.div4) << r.asked;
    }
    PixelCanvas hq;
    hq.hiQualityBrush = true;
    hq.SetBrushSize(24);
    EXPECT_EQ(hq.brushSizeDiv4, 0);
}

TEST(PixelBrush, StampAtTheCornerPaintsItsQuarterAndNeverReachesTheRadius) {
    PixelCanvas c = Blank(10, 10);
    c.SetBrushSize(3);
    c.DrawCircle(0, 0);
    std::set<std::pair<int, int>> quarter;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) quarter.insert({x, y});
    EXPECT_EQ(Painted(c, kRed), quarter);  // (3, 0) and (0, 3) lie at the radius but dx, dy stop at s - 1

    PixelCanvas full = Blank(10, 10);
    full.SetBrushSize(3);
    full.DrawCircle(5, 5);
    EXPECT_EQ(Painted(full, kRed).size(), 27u);  // offsets -3..2 within radius 3
    EXPECT_EQ(At(full, 2, 5), kRed);
    EXPECT_EQ(At(full, 8, 5), kWhite);
}

TEST(PixelBrush, LineWalkVisitsEveryPointAndStampsEverySeventh) {
    struct Row {
        int x0, y0, x1, y1;
    };
    for (const Row r : {Row{0, 0, 10, 4}, Row{7, 3, -5, 9}, Row{2, 2, 2, 2}, Row{0, 9, 0, 0}}) {
        std::vector<std::pair<int, int>> points;
        WalkLine(r.x0, r.y0, r.x1, r.y1, true, 0, [&](int x, int y) { points.push_back({x, y}); });
        ASSERT_EQ(points.size(), static_cast<size_t>(std::abs(r.x1 - r.x0) + std::abs(r.y1 - r.y0) + 1));
        EXPECT_EQ(points.back(), std::make_pair(r.x1, r.y1));
        for (size_t i = 1; i < points.size(); ++i)
            EXPECT_EQ(
                std::abs(points[i].first - points[i - 1].first) + std::abs(points[i].second - points[i - 1].second), 1);
        std::vector<size_t> stamps;
        size_t n = 0;
        WalkLine(r.x0, r.y0, r.x1, r.y1, false, 6, [&](int, int) { stamps.push_back(n++); });
        EXPECT_EQ(stamps.size(), points.size() / 7);
    }
    std::vector<int> at;
    WalkLine(0, 0, 20, 0, false, 6, [&](int x, int) { at.push_back(x); });
    EXPECT_EQ(at, (std::vector<int>{6, 13, 20}));
}

TEST(PixelCanvas, ResizeMakesThePaintingInTheColourAsked) {
    for (const Rgba fill : {Rgba{0, 0, 0, 0}, kWhite, Rgba{10, 20, 30, 40}}) {
        PixelCanvas c;
        c.Resize(300, 200, fill);
        ASSERT_EQ(c.pixels.size(), 300u * 200u * 4u);
        EXPECT_EQ(Painted(c, fill).size(), 300u * 200u) << int(fill.r);
        EXPECT_EQ(c.TakeChanged(), (PixelRect{0, 0, 300, 200}));
    }
}

// What the screen does ahead in its first frames leaves the first tap
// nothing new to make: the marks are there, all clear, and the first undo
// snapshot goes into the memory kept for it; undo still brings the
// painting back.
TEST(PixelCanvas, PreparedAheadTheFirstTapFindsItsMemoryMade) {
    PixelCanvas c = Blank(64, 64);
    c.useLockArea = c.undoEnabled = true;
    int steps = 0;
    while (steps < 8 && c.PrepareFills()) ++steps;
    EXPECT_EQ(steps, 2);  // the marks and the snapshot: no outline to cut
    ASSERT_TRUE(c.MarksMade());
    EXPECT_EQ(std::count(c.lockMaskPixels.begin(), c.lockMaskPixels.end(), 0), 64 * 64);
    const size_t kept = c.undo.MemoryBytes();
    EXPECT_GE(kept, c.pixels.size());
    c.GrabUndoBufferNow();
    EXPECT_EQ(c.undo.MemoryBytes(), kept);
    c.useLockArea = false;
    c.DrawCircle(10, 10);
    ASSERT_FALSE(Painted(c, kRed).empty());
    ASSERT_TRUE(c.DoUndo());
    EXPECT_EQ(Painted(c, kWhite).size(), 64u * 64u);
    EXPECT_FALSE(c.PrepareFills());
}

// The marks are made when a fill or a lock first needs them: until then a
// stroke under the lock finds no region marked and paints nothing, as over
// marks all clear.
TEST(PixelBrush, UnderALockWithNoRegionMarkedYetAStrokePaintsNothing) {
    PixelCanvas c = Blank(8, 8);
    c.SetBrushSize(8);
    c.useLockArea = true;
    c.DrawCircle(4, 4);
    EXPECT_TRUE(Painted(c, kRed).empty());
    EXPECT_FALSE(c.MarksMade());
    c.useLockArea = false;
    c.DrawCircle(4, 4);
    EXPECT_FALSE(Painted(c, kRed).empty());
}

TEST(PixelBrush, StampsObeyTheLockAndBlendWhenAdditive) {
    PixelCanvas c = Blank(8, 8);
    c.SetBrushSize(8);
    c.useLockArea = true;
    for (int x = 0; x < 8; ++x) c.Marks()[static_cast<size_t>(2 * 8 + x)] = 1;  // row 2 only
    c.DrawCircle(4, 4);
    EXPECT_EQ(Painted(c, kRed).size(), 8u);
    c.clearColor = kBlue;
    c.EraseWithBackgroundColor(4, 4);
    EXPECT_EQ(Painted(c, kBlue).size(), 8u);

    PixelCanvas a = Blank(4, 4);
    a.useAdditiveColors = true;
    a.brushAlphaStrength = 0.5f;
    a.SetPaintColor(kRed);  // alphaLerpVal = 255 / (255 / 0.5) = 0.5
    a.DrawCircle(1, 1);
    EXPECT_EQ(At(a, 1, 1), (Rgba{255, 127, 127, 255}));
    a.brushAlphaStrength = 3.0f;  // a blend past the colour stays a byte
    a.SetPaintColor(kRed);
    a.DrawCircle(1, 1);
    EXPECT_EQ(At(a, 1, 1), (Rgba{255, 0, 0, 255}));
}

TEST(PixelBrush, ImageEraserRestoresTheClearingImageAndNeedsOne) {
    PixelCanvas c = Blank(6, 6);
    c.SetBrushSize(2);
    c.DrawCircle(3, 3);
    const Bytes painted = c.pixels;
    c.EraseWithImage(3, 3);  // no clearing image: nothing happens
    EXPECT_EQ(c.pixels, painted);
    c.clearPixels.assign(c.pixels.size(), 0);
    c.useLockArea = true;  // the image eraser ignores the lock
    c.EraseWithImage(3, 3);
    EXPECT_EQ(Painted(c, kRed).size(), 0u);
    EXPECT_EQ(At(c, 3, 3), (Rgba{0, 0, 0, 0}));
}

TEST(PixelCustomStamps, CustomBrushIsKeptOnTheCanvas) {
    RgbaImage brush(4, 4, kBlue);
    brush.set(0, 0, Rgba{});  // transparent pixels are skipped
    struct Row {
        int x, y;
        int left, bottom;
    };
    for (const Row r : {Row{19, 10, 16, 8}, Row{10, 0, 8, 1}, Row{0, 19, 0, 16}}) {
        PixelCanvas c = Blank(20, 20);
        c.ReadCurrentCustomBrush(brush);
        c.DrawCustomBrush(r.x, r.y);
        std::set<std::pair<int, int>> want;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                if (i || j) want.insert({r.left + i, r.bottom + j});
        EXPECT_EQ(Painted(c, kBlue), want) << r.x << "," << r.y;
    }
    PixelCanvas small = Blank(3, 3);
    small.ReadCurrentCustomBrush(brush);  // larger than the canvas
    small.DrawCustomBrush(1, 1);
    small.DrawLineWithBrush({0, 0}, {2, 2});
    EXPECT_EQ(Painted(small, kWhite).size(), 9u);
}

TEST(PixelCustomStamps, PatternTilesEveryWidthAndAnEmptyOneDoesNothing) {
    RgbaImage pattern(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) pattern.set(x, y, Rgba{static_cast<uint8_t>(x * 3 + y), 9, 9, 255});
    PixelCanvas c = Blank(12, 12);
    c.SetBrushSize(30);
    c.DrawPatternCircle(1, 1);
    c.ReadCurrentCustomPattern(pattern);
    EXPECT_EQ(Painted(c, kWhite).size(), 144u);  // still no pattern
    c.DrawPatternCircle(6, 6);
    for (int y = 0; y + 3 < 12; ++y)
        for (int x = 0; x + 3 < 12; ++x) {
            EXPECT_EQ(At(c, x, y), At(c, x + 3, y));
            EXPECT_EQ(At(c, x, y), At(c, x, y + 3));
        }
    EXPECT_NE(At(c, 0, 0), At(c, 1, 0));
}

TEST(PixelCustomStamps, StraightLineEnds) {
    EXPECT_EQ(StraightLineEnds(100, 100, {200, 100}, 24, true, 0), (LineEnds{94, 100, 206, 100}));
    EXPECT_EQ(StraightLineEnds(100, 100, {200, 100}, 24, false, 0), (LineEnds{100, 100, 200, 100}));
    EXPECT_EQ(StraightLineEnds(100, 100, {100, 100}, 24, true, 0), (LineEnds{100, 100, 100, 100}));
    EXPECT_EQ(StraightLineEnds(96, 96, {150, 101}, 24, false, 8), (LineEnds{96, 96, 144, 96}));
    EXPECT_EQ(SnapToGrid(37, 8), 32);
    EXPECT_EQ(SnapToGrid(37, 0), 37);  // a canvas narrower than the grid has no grid
}

// Each stroke snapshots first, then paints pixel (0, 0) with its number.
void Stroke(PixelCanvas& c, int n) {
    c.GrabUndoBufferNow();
    c.pixels[0] = static_cast<uint8_t>(n);
}

TEST(PixelUndo, OldestSnapshotGoesFirstAndUndoStopsWhenEmpty) {
    PixelCanvas c = Blank(16, 16);
    c.undoEnabled = true;
    for (int n = 1; n <= 201; ++n) Stroke(c, n);
    EXPECT_EQ(c.undo.Count(), 200u);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(c.DoUndo());
    EXPECT_EQ(c.pixels[0], 1);  // back to the state before the second stroke
    EXPECT_FALSE(c.DoUndo());
    EXPECT_EQ(c.pixels[0], 1);

    c.undoEnabled = false;
    Stroke(c, 7);
    EXPECT_FALSE(c.DoUndo());
    EXPECT_EQ(c.pixels[0], 7);
}

// A step keeps only the pixels its stroke changed, a run of one old colour
// as that colour: 200 small strokes and whole-painting fills on a 1024 x 1024
// painting fit far under the budget; changes over a painting of many colours
// are limited by the budget, and the oldest go first.
TEST(PixelUndo, StepsKeepOnlyWhatChangedWithinTheMemoryBudget) {
    constexpr size_t kSnapshot = size_t{4} << 20;
    PixelCanvas c = Blank(1024, 1024);
    c.undoEnabled = true;
    c.brushSize = 10;
    for (int n = 0; n < 201; ++n) {
        c.GrabUndoBufferNow();
        c.paintColor = {static_cast<uint8_t>(n), 0, 0, 255};
        c.DrawCircle(20 + (n % 20) * 50, 20 + (n / 20) * 50);
    }
    EXPECT_EQ(c.undo.Count(), 200u);
    EXPECT_LT(c.undo.MemoryBytes(), kSnapshot + (size_t{1} << 20));
    PixelCanvas first = Blank(1024, 1024);
    first.brushSize = 10;
    first.paintColor = {0, 0, 0, 255};
    first.DrawCircle(20, 20);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(c.DoUndo());
    EXPECT_EQ(c.pixels, first.pixels);  // the step before the first stroke went first
    EXPECT_FALSE(c.DoUndo());

    for (int n = 0; n < 50; ++n) {
        c.GrabUndoBufferNow();
        FillRgba(c.pixels.data(), c.pixels.size() / 4, {static_cast<uint8_t>(n), 1, 2, 255});
    }
    EXPECT_EQ(c.undo.Count(), 50u);
    EXPECT_LT(c.undo.MemoryBytes(), kSnapshot + (size_t{1} << 20));
    ASSERT_TRUE(c.DoUndo());
    ASSERT_TRUE(c.DoUndo());
    EXPECT_EQ(At(c, 500, 500), (Rgba{47, 1, 2, 255}));  // as after fill 47

    c.undo.Clear();
    auto noise = [&](int n) {  // every pixel unlike its neighbours
        for (size_t i = 0; i < c.pixels.size(); ++i) c.pixels[i] = static_cast<uint8_t>((i / 4 + n) % 251);
    };
    for (int n = 1; n <= 12; ++n) {
        c.GrabUndoBufferNow();
        noise(n);
    }
    EXPECT_LE(c.undo.MemoryBytes(), UndoStack::kBudgetBytes);
    const size_t kept = c.undo.Count();
    EXPECT_GE(kept, 6u);
    EXPECT_LT(kept, 12u);
    while (c.DoUndo()) {
    }
    EXPECT_EQ(c.pixels[8], 2 + 12 - kept);  // the painting as before the oldest step kept
}

TEST(PixelUndo, ClearingSnapshotsFirstAndRestoresTheClearingImage) {
    PixelCanvas c = Blank(4, 4);
    c.undoEnabled = true;
    c.DrawCircle(1, 1);
    c.ClearImage(true);
    EXPECT_EQ(Painted(c, kWhite).size(), 16u);
    ASSERT_TRUE(c.DoUndo());
    EXPECT_EQ(At(c, 1, 1), kRed);

    c.clearPixels.assign(c.pixels.size(), 7);
    c.usingClearingImage = true;
    c.ClearImage(false);
    EXPECT_EQ(c.pixels, c.clearPixels);
}

TEST(PaintTools, ClampAndInverseLerp) {
    EXPECT_EQ(PaintTools::ClampBrushInt(-3, 1, 64), 1);
    EXPECT_EQ(PaintTools::ClampBrushInt(30, 1, 64), 30);
    EXPECT_EQ(PaintTools::ClampBrushInt(99, 1, 64), 64);
    EXPECT_EQ(PaintTools::LerpByte(0, 255, 128), 128);
    EXPECT_EQ(PaintTools::LerpByte(100, 200, 150), 127);
    EXPECT_EQ(PaintTools::LerpByte(9, 9, 9), 0);  // equal ends
}

}  // namespace
}  // namespace ondrel::canvas
