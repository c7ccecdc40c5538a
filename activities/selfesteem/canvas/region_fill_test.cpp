/*
 * Checks RunRegion in three ways: small pictures drawn by hand, random images compared with a
 * plain breadth-first search written here, and taps on a PixelCanvas. Helpers turn rows of
 * characters into RGBA or mark bytes and back, so a failed picture test prints as a picture. In
 * the comparisons the reference search runs first, on copies, because RunRegion changes the pixels
 * and marks it is given in place. The later tests pass marks, the marked rectangle and kept runs
 * from one search to the next, so anything a search leaves wrong shows up in the one after it.
 */
#include "activities/selfesteem/canvas/region_fill.h"

#include <gtest/gtest.h>

#include <memory>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "activities/selfesteem/canvas/mandala_outline.h"
#include "activities/selfesteem/canvas/pixel_canvas.h"

namespace ondrel::canvas {
namespace {

using V = RegionVariant;

// kNear and kFar sit on either side of the default threshold of 128 as seen from kGrey: red 228 -
// 100 = 128 still joins, 229 - 100 = 129 does not. Their other channels equal kGrey's, so red
// alone decides.
const Rgba kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kClear{0, 0, 0, 0}, kRed{255, 0, 0, 255},
    kBlue{0, 0, 255, 255}, kGrey{100, 100, 100, 255}, kNear{228, 100, 100, 255}, kFar{229, 100, 100, 255};

// Every character without a case of its own, the space included, gives the transparent colour, so
// a mistyped letter in a picture becomes a clear pixel instead of an error.
Rgba ColourOf(char c) {
    switch (c) {
        case '.':
            return kWhite;
        case '#':
            return kBlack;
        case 'r':
            return kRed;
        case 'b':
            return kBlue;
        case 'g':
            return kGrey;
        case 'h':
            return kNear;
        case 'i':
            return kFar;
        default:
            return kClear;
    }
}
// Inverse of ColourOf by trying each known character. A new colour needs a case there and its
// letter in this string too; a colour outside the set comes back as '?', which matches no expected
// picture.
char CharOf(Rgba c) {
    for (char ch : std::string(".#rbghi "))
        if (ColourOf(ch) == c) return ch;
    return '?';
}

// Rows are listed from y = 0 down.
Bytes Image(const std::vector<std::string>& rows) {
    // Four bytes per pixel in the order r, g, b, a, row after row without padding. The rows must
    // be equally long, or the pixels of later rows shift against the width given to RunRegion.
    Bytes out;
    for (const auto& row : rows)
        for (char c : row) {
            const Rgba v = ColourOf(c);
            out.insert(out.end(), {v.r, v.g, v.b, v.a});
        }
    return out;
}
// Turns the bytes back into Image's notation, so that EXPECT_EQ compares and prints rows of
// letters instead of raw bytes.
std::vector<std::string> Rows(const Bytes& bytes, int w, int h) {
    std::vector<std::string> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rows[static_cast<size_t>(y)] += CharOf(ReadRgba(&bytes[PixelIndex(w, x, y)]));
    return rows;
}
// One byte per pixel, as the mark layer has it; characters other than '1' count as unmarked.
Bytes Marks(const std::vector<std::string>& rows) {
    Bytes out;
    for (const auto& row : rows)
        for (char c : row) out.push_back(c == '1' ? 1 : 0);
    return out;
}
// Shows any nonzero byte as '1', so the pictures do not tell 1 from another nonzero value. The
// random tests compare the mark bytes themselves and do.
std::vector<std::string> MarkRows(const Bytes& marks, int w, int h) {
    std::vector<std::string> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rows[static_cast<size_t>(y)] += marks[static_cast<size_t>(y * w + x)] ? '1' : '0';
    return rows;
}

TEST(RegionChoice, SwitchesPickTheFillAndTheLock) {
    struct Row {
        bool threshold, maskOnly, areaSize;
        V fill, lock;
    };
    // All eight combinations of the three switches. The area switch changes the outcome in one
    // place only: the lock, when the threshold and mask-only switches are both on. The other pairs
    // of rows differ in areaSize and expect the same result.
    const Row rows[] = {
        {true, true, true, V::FloodFillMaskOnlyWithThreshold, V::LockAreaFillWithThresholdMaskOnlyGetArea},
        {true, true, false, V::FloodFillMaskOnlyWithThreshold, V::LockAreaFillWithThresholdMaskOnly},
        {true, false, true, V::FloodFillWithTreshold, V::LockMaskFillWithThreshold},
        {true, false, false, V::FloodFillWithTreshold, V::LockMaskFillWithThreshold},
        {false, true, true, V::FloodFillMaskOnly, V::LockAreaFillMaskOnly},
        {false, true, false, V::FloodFillMaskOnly, V::LockAreaFillMaskOnly},
        {false, false, true, V::FloodFill, V::LockAreaFill},
        {false, false, false, V::FloodFill, V::LockAreaFill},
    };
    for (const Row& r : rows) {
        RegionSwitches s;
        s.useThreshold = r.threshold;
        s.useMaskLayerOnly = r.maskOnly;
        s.getAreaSize = r.areaSize;
        EXPECT_EQ(ChooseFloodFill(s), r.fill) << r.threshold << r.maskOnly << r.areaSize;
        EXPECT_EQ(ChooseLock(s), r.lock) << r.threshold << r.maskOnly << r.areaSize;
    }
}

// One search on a 5 x 5 canvas: the layers before it, the seed, and the painting and marks
// expected after it. The mask has no expected state because the search only reads it. The
// threshold is not listed; it stays at the default of 128.
struct FixtureCase {
    const char* name;
    V variant;
    bool canDrawOnBlack;
    Rgba paint;
    std::vector<std::string> painting, mask, marksBefore;
    int x, y;
    std::vector<std::string> paintingAfter, marksAfter;
};

const std::vector<std::string> kNoMarks{"00000", "00000", "00000", "00000", "00000"};
// Used as a mask, this has an interior of opaque white, not of transparent pixels, so a seed
// inside has alpha 255. The border has 16 pixels, the corridor inside it 8, and the middle pixel
// touches the border nowhere.
const std::vector<std::string> kRing{"#####", "#...#", "#.#.#", "#...#", "#####"};

TEST(RegionVariants, SmallFixtures) {
    // With canDrawOnBlack off the refusals differ by variant: the tolerant fill over the painting
    // and the locks refuse a black seed, the exact mask-only fill a transparent one, and the
    // tolerant mask-only fill any seed with alpha above 0. A refused call must leave the marks as
    // they were, while a search that finds nothing still clears them; the isolated seed and the
    // lock guard cases show the two outcomes.
    const std::vector<FixtureCase> cases = {
        {"corridor: 4-neighbour steps only",
         V::FloodFill,
         true,
         kRed,
         {"#####", "#..##", "##.##", "##.#.", "####."},
         kRing,
         kNoMarks,
         1,
         1,
         {"#####", "#rr##", "##r##", "##r#.", "####."},
         kNoMarks},
        {"corner contact keeps two regions",
         V::LockAreaFill,
         true,
         kRed,
         {"..###", "..###", "##..#", "##..#", "#####"},
         kRing,
         kNoMarks,
         0,
         0,
         {"..###", "..###", "##..#", "##..#", "#####"},
         {"11000", "11000", "00000", "00000", "00000"}},
        {"isolated seed stays unpainted, marks cleared",
         V::FloodFillWithTreshold,
         true,
         kRed,
         {"#####", "#.###", "#####", "#####", "#####"},
         kRing,
         {"11111", "11111", "11111", "11111", "11111"},
         1,
         1,
         {"#####", "#.###", "#####", "#####", "#####"},
         kNoMarks},
        {"threshold 128 joins, 129 separates",
         V::FloodFillWithTreshold,
         true,
         kBlue,
         {"gghii", "gghii", "gghii", "iiiii", "ggggg"},
         kRing,
         kNoMarks,
         0,
         0,
         {"bbbii", "bbbii", "bbbii", "iiiii", "ggggg"},
         {"11100", "11100", "11100", "00000", "00000"}},
        {"threshold fill refuses a black seed",
         V::FloodFillWithTreshold,
         false,
         kRed,
         {"##...", "##...", ".....", ".....", "....."},
         kRing,
         kNoMarks,
         0,
         0,
         {"##...", "##...", ".....", ".....", "....."},
         kNoMarks},
        {"mask-only exact fill refuses a transparent seed",
         V::FloodFillMaskOnly,
         false,
         kRed,
         {".....", ".....", ".....", ".....", "....."},
         {"     ", "     ", "#####", "     ", "     "},
         kNoMarks,
         0,
         0,
         {".....", ".....", ".....", ".....", "....."},
         kNoMarks},
        {"mask-only exact fill may start on the line",
         V::FloodFillMaskOnly,
         false,
         kRed,
         {".....", ".....", ".....", ".....", "....."},
         {"     ", "     ", "#####", "     ", "     "},
         kNoMarks,
         2,
         2,
         {".....", ".....", "rrrrr", ".....", "....."},
         {"00000", "00000", "11111", "00000", "00000"}},
        {"mask-only threshold fill refuses an opaque seed",
         V::FloodFillMaskOnlyWithThreshold,
         false,
         kRed,
         {".....", ".....", ".....", ".....", "....."},
         kRing,
         kNoMarks,
         1,
         1,
         {".....", ".....", ".....", ".....", "....."},
         kNoMarks},
        {"plain fill on the paint colour does nothing",
         V::FloodFill,
         true,
         kRed,
         {"rrr..", "rrr..", ".....", ".....", "....."},
         kRing,
         kNoMarks,
         0,
         0,
         {"rrr..", "rrr..", ".....", ".....", "....."},
         kNoMarks},
        {"mask-only fill refills a painted region",
         V::FloodFillMaskOnly,
         true,
         kRed,
         {"#####", "#bbb#", "#b#b#", "#bbb#", "#####"},
         kRing,
         kNoMarks,
         1,
         1,
         {"#####", "#rrr#", "#r#r#", "#rrr#", "#####"},
         {"00000", "01110", "01010", "01110", "00000"}},
        {"lock takes a partly painted region whole",
         V::LockAreaFill,
         true,
         kRed,
         {"#####", "#.rr#", "#.#.#", "#r..#", "#####"},
         kRing,
         kNoMarks,
         1,
         1,
         {"#####", "#.rr#", "#.#.#", "#r..#", "#####"},
         {"00000", "01110", "01010", "01110", "00000"}},
        {"lock guard keeps the earlier marks",
         V::LockAreaFill,
         false,
         kRed,
         {"#####", "#...#", "#.#.#", "#...#", "#####"},
         kRing,
         {"00000", "01100", "00000", "00000", "00000"},
         0,
         0,
         {"#####", "#...#", "#.#.#", "#...#", "#####"},
         {"00000", "01100", "00000", "00000", "00000"}},
        {"mask-only lock on a line locks the lines",
         V::LockAreaFillMaskOnly,
         true,
         kRed,
         {".....", ".....", ".....", ".....", "....."},
         kRing,
         kNoMarks,
         0,
         0,
         {".....", ".....", ".....", ".....", "....."},
         {"11111", "10001", "10001", "10001", "11111"}},
    };
    // Each case runs twice, reading the mask pixel by pixel and then through MaskRuns, and both
    // must give the same painting and marks.
    for (const auto& c : cases)
        for (bool byRuns : {false, true}) {
            Bytes pixels = Image(c.painting);
            // Held by a shared pointer because MaskRuns::follow is given the mask in that form;
            // the search below reads the same bytes.
            const auto mask = std::make_shared<const Bytes>(Image(c.mask));
            Bytes marks = Marks(c.marksBefore);
            MaskRuns runs;
            runs.follow(mask, 5, 5);
            RegionSwitches s;
            s.canDrawOnBlack = c.canDrawOnBlack;
            s.paintColor = c.paint;
            // The null rectangle means no earlier marks are told, so a variant that marks has to
            // clear the whole buffer. The case with marksBefore full of ones depends on that.
            RunRegion(c.variant, {5, 5, pixels, *mask, marks, nullptr, byRuns ? &runs : nullptr}, s, c.x, c.y);
            EXPECT_EQ(Rows(pixels, 5, 5), c.paintingAfter) << c.name << (byRuns ? ", by runs" : "");
            EXPECT_EQ(MarkRows(marks, 5, 5), c.marksAfter) << c.name << (byRuns ? ", by runs" : "");
        }
}

TEST(RegionVariants, CountingLockMeasuresTheRegionFromALoweredSeed) {
    // The corridor has 8 pixels, of which 3 are red: two in the second row and one in the fourth.
    // The search itself runs over the mask, where the corridor is transparent; the painting serves
    // only for counting the filled pixels. 3 / 8 * 100 gives the 37.5 expected below.
    Bytes pixels = Image({"#####", "#.rr#", "#.#.#", "#r..#", "#####"});
    const Bytes mask = Image({"#####", "#   #", "# # #", "#   #", "#####"});
    Bytes marks(25, 0);
    RegionSwitches s;
    // The seed is transparent and the lines have alpha 255. That difference is above the threshold
    // of 128, so the lines bound the region even though their RGB equals the seed's.
    RegionResult r = RunRegion(V::LockAreaFillWithThresholdMaskOnlyGetArea, {5, 5, pixels, mask, marks}, s, 2, 3);
    EXPECT_EQ(r.fullArea, 8);
    EXPECT_EQ(r.filledArea, 3);
    EXPECT_FLOAT_EQ(PercentageFilled(r.fullArea, r.filledArea), 37.5f);
    // A texture coordinate of 1 gives a seed one past the corner: lowered
    // to (4, 4), on the outline, whose lines all join.
    r = RunRegion(V::LockAreaFillWithThresholdMaskOnlyGetArea, {5, 5, pixels, mask, marks}, s, 5, 5);
    EXPECT_EQ(r.seedX, 4);
    EXPECT_EQ(r.seedY, 4);
    // The 16 border pixels. The black pixel in the middle is missing from the count because no
    // line leads to it.
    EXPECT_EQ(r.fullArea, 16);
    // An empty region gives 0 and not the result of 0 / 0, which would be NaN and equal to
    // nothing.
    EXPECT_EQ(PercentageFilled(0, 0), 0.0f);
}

TEST(RegionVariants, EveryVariantLowersASeedPastTheEdgeAndIgnoresNegativeOnes) {
    // Walks the enum by number, so it relies on the values running from 0 without gaps and on the
    // counting lock staying last. A variant added after it would not be covered.
    for (int v = 0; v <= static_cast<int>(V::LockAreaFillWithThresholdMaskOnlyGetArea); ++v) {
        Bytes pixels = Image({".....", ".....", ".....", ".....", "....."});
        const Bytes mask = Image(kRing);
        Bytes marks(25, 0);
        RegionSwitches s;
        const RegionResult r = RunRegion(static_cast<V>(v), {5, 5, pixels, mask, marks}, s, 5, 2);
        // No guard may hold here: drawing on black is allowed by default, and the default red
        // paint differs from the white painting and from the black line under the lowered seed (4,
        // 2).
        EXPECT_TRUE(r.ran) << VariantName(static_cast<V>(v));
        EXPECT_EQ(r.seedX, 4);
        EXPECT_FALSE(RunRegion(static_cast<V>(v), {5, 5, pixels, mask, marks}, s, -1, 2).ran);
        Bytes noMask;
        // Painted afresh because the fills above may have turned the canvas red, and the plain
        // fill on a seed of the paint colour would then not run for a reason that has nothing to
        // do with the empty mask.
        pixels = Image({".....", ".....", ".....", ".....", "....."});
        // A mask-only variant on a canvas without an outline does nothing.
        const RegionResult none = RunRegion(static_cast<V>(v), {5, 5, pixels, noMask, marks}, s, 1, 1);
        // Tells the mask-only variants by the text of their names, so the expectation depends on
        // how VariantName spells them.
        const bool maskOnly = VariantName(static_cast<V>(v)).find("MaskOnly") != std::string_view::npos;
        EXPECT_EQ(none.ran, !maskOnly) << VariantName(static_cast<V>(v));
    }
}

// The search as the behaviour is stated: a breadth-first walk with two
// queues, neighbours up, right, left, down, each accepted neighbour pushed,
// painted and marked in that order.
struct Reference {
    // The layers as they should be after the search. The two counts below stay 0 for every variant
    // but the counting lock.
    Bytes pixels, marks;
    int full = 0, filled = 0;
};

// Takes the painting and marks by value, so the caller's buffers stay as they were for the
// RunRegion call that follows. It visits one pixel at a time and knows nothing of runs, rectangles
// or kept regions, which makes it a yardstick for the faster paths.
Reference ReferenceSearch(V v, int w, int h, Bytes pixels, const Bytes& mask, Bytes marks, const RegionSwitches& s,
                          int x, int y) {
    const bool maskLayer = v == V::FloodFillMaskOnly || v == V::FloodFillMaskOnlyWithThreshold ||
                           v == V::LockAreaFillMaskOnly || v == V::LockAreaFillWithThresholdMaskOnly ||
                           v == V::LockAreaFillWithThresholdMaskOnlyGetArea;
    const bool paints = v == V::FloodFill || v == V::FloodFillWithTreshold || v == V::FloodFillMaskOnly ||
                        v == V::FloodFillMaskOnlyWithThreshold;
    const bool marksOn = v != V::FloodFill;
    // Only seeds past the far edges are handled. Callers must not pass negative seeds or empty
    // layers, since the seed is read without further checks.
    if (x >= w) x = w - 1;
    if (y >= h) y = h - 1;
    const Bytes& layer = maskLayer ? mask : pixels;
    auto at = [&](const Bytes& b, int px, int py) { return ReadRgba(&b[static_cast<size_t>((py * w + px) * 4)]); };
    // Kept as a value: the fills paint over the seed's own pixel, and the colour test must go on
    // using the colour found before that.
    const Rgba seed = at(layer, x, y);
    const Rgba paint = s.paintColor;
    // Alpha must be above 0, so a transparent pixel with RGB 0, 0, 0 does not count as black.
    const bool black = seed.r == 0 && seed.g == 0 && seed.b == 0 && seed.a > 0;
    const bool off = !s.canDrawOnBlack;
    bool guard = false;
    // The plain fill ignores canDrawOnBlack and is stopped only by a seed already in the paint
    // colour. The exact mask-only fill has no such check, which is why it can run again over a
    // painted region. The default case covers all the locks.
    switch (v) {
        case V::FloodFill:
            guard = paint == seed;
            break;
        case V::FloodFillWithTreshold:
            guard = (black && off) || paint == seed;
            break;
        case V::FloodFillMaskOnly:
            guard = seed.a == 0 && off;
            break;
        case V::FloodFillMaskOnlyWithThreshold:
            guard = (seed.a > 0 && off) || paint == seed;
            break;
        default:
            guard = black && off;
    }
    Reference out{pixels, marks};
    // Returns before the marks are cleared, so a refused search keeps the earlier ones.
    if (guard) return out;
    if (marksOn) out.marks.assign(marks.size(), 0);
    const int t = s.paintThreshold;
    auto ch = [](Rgba c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; };
    // Each channel is tested by itself, so for the variants that also accept the paint colour a
    // pixel may match the seed in one channel and the paint in another. With a white seed and red
    // paint, (255, 0, 255, 255) passes the exact lock: green equals the paint's, blue the seed's.
    auto pass = [&](Rgba c) {
        for (int i = 0; i < 4; ++i) {
            const int a = ch(c, i), sv = ch(seed, i), pv = ch(paint, i);
            bool ok;
            switch (v) {
                case V::FloodFill:
                case V::FloodFillMaskOnly:
                    ok = a == sv;
                    break;
                case V::LockAreaFill:
                case V::LockAreaFillMaskOnly:
                    ok = a == sv || a == pv;
                    break;
                case V::LockMaskFillWithThreshold:
                    ok = std::abs(a - sv) <= t || std::abs(a - pv) <= t;
                    break;
                // The tolerant fills and the tolerant mask-only locks, the counting one among
                // them, compare with the seed alone. A lock and a fill of this kind from the same
                // seed and threshold therefore find the same region.
                default:
                    ok = std::abs(a - sv) <= t;
            }
            if (!ok) return false;
        }
        return true;
    };
    std::queue<int> qx, qy;
    // The seed is queued but neither painted nor marked. It joins when an accepted neighbour is
    // taken from the queue and finds it among its own neighbours; if no neighbour passes, the
    // queue runs empty and the seed stays as it was.
    qx.push(x);
    qy.push(y);
    while (!qx.empty()) {
        const int px = qx.front(), py = qy.front();
        qx.pop();
        qy.pop();
        const int nx[4] = {px, px + 1, px - 1, px}, ny[4] = {py - 1, py, py, py + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
            const size_t i = static_cast<size_t>(ny[k] * w + nx[k]);
            // Stops pixels from being queued again. The plain fill has no marks and ends for
            // another reason: a painted pixel no longer equals the seed, since the guard has ruled
            // out a paint of the seed's colour. A tolerant fill needs the marks, because its paint
            // may lie within the threshold of the seed.
            if (marksOn && out.marks[i] == 1) continue;
            // Reads the painting being changed, not the one passed in, because the plain fill
            // recognises its finished pixels by their new colour.
            if (!pass(at(maskLayer ? mask : out.pixels, nx[k], ny[k]))) continue;
            qx.push(nx[k]);
            qy.push(ny[k]);
            if (paints) WriteRgba(&out.pixels[i * 4], paint);
            if (marksOn) out.marks[i] = 1;
            if (v == V::LockAreaFillWithThresholdMaskOnlyGetArea) {
                ++out.full;
                // Looks at the painting although the search ran over the mask, and compares RGB
                // only, so a pixel of the paint colour with another alpha counts as filled.
                if (at(out.pixels, nx[k], ny[k]).sameRgb(paint)) ++out.filled;
            }
        }
    }
    return out;
}

TEST(RegionVariants, MatchTheBreadthFirstSearchOnRandomImages) {
    // A fixed seed gives the same images on every run, so the round number in a failure message is
    // enough to find the case again.
    std::mt19937 rng(17);
    const Rgba palette[] = {kWhite, kBlack, kClear, kRed, kBlue, Rgba{200, 60, 60, 255}, Rgba{250, 250, 250, 128}};
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // From exact matching at 0 to 255, where every channel difference passes and the region is the
    // whole canvas unless that is a single pixel.
    const uint8_t thresholds[] = {0, 40, 128, 255};
    for (int round = 0; round < 3000; ++round) {
        const int w = 1 + pick(8), h = 1 + pick(8);
        // Few colours make large regions, more colours break them up. The paint is drawn from the
        // same ones, so a seed already in the paint colour comes up often.
        const int colours = 2 + pick(5);
        Bytes pixels, mask;
        for (int i = 0; i < w * h; ++i) {
            const Rgba p = palette[pick(colours)], m = palette[pick(colours)];
            pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
            mask.insert(mask.end(), {m.r, m.g, m.b, m.a});
        }
        Bytes marks(static_cast<size_t>(w * h));
        // Leftover marks from the start, so that a variant that forgets to clear them, or a
        // refused search that does clear them, is noticed.
        for (auto& m : marks) m = static_cast<uint8_t>(pick(2));
        RegionSwitches s;
        s.canDrawOnBlack = pick(2) == 0;
        s.paintThreshold = thresholds[pick(4)];
        s.paintColor = palette[pick(colours)];
        // Nine is the number of variants in the enum and has to grow with it.
        const V v = static_cast<V>(pick(9));
        const int x = pick(w + 1), y = pick(h + 1);  // one past the edge too

        // Must come before RunRegion, which overwrites the pixels and marks that both searches
        // start from.
        const Reference want = ReferenceSearch(v, w, h, pixels, mask, marks, s, x, y);
        const Bytes before = pixels;
        const RegionResult got = RunRegion(v, {w, h, pixels, mask, marks}, s, x, y);
        // The painted rectangle holds every changed pixel; the plain fill
        // changes all it paints, so there it is their exact box.
        PixelRect changed;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                if (ReadRgba(&before[PixelIndex(w, px, py)]) != ReadRgba(&pixels[PixelIndex(w, px, py)]))
                    changed.add({px, py, px + 1, py + 1});
        // Adding the changed box to the painted one must not enlarge it, which tests that the
        // first lies inside the second. Equality would be too strict in general: a mask-only or
        // tolerant fill may paint pixels that already have the paint colour.
        PixelRect joined = got.painted;
        joined.add(changed);
        ASSERT_EQ(joined, got.painted) << VariantName(v) << " round " << round;
        if (v == V::FloodFill) {
            ASSERT_EQ(got.painted, changed) << "round " << round;
        }
        ASSERT_EQ(pixels, want.pixels) << VariantName(v) << " round " << round;
        ASSERT_EQ(marks, want.marks) << VariantName(v) << " round " << round;
        ASSERT_EQ(got.fullArea, want.full) << VariantName(v) << " round " << round;
        ASSERT_EQ(got.filledArea, want.filled) << VariantName(v) << " round " << round;
    }
}

// The plain and the tolerant fills and locks walk rows several pixels at a
// time: rows wider than their steps, with long runs that end anywhere in a
// step, at either edge or right at the seed. The searches follow one
// another on the same marks, each told where the last one marked (as the
// canvas does), and clear what it left.
TEST(RegionVariants, WideRowsMatchTheBreadthFirstSearch) {
    // The counting lock is among them, so the two totals are checked on wide rows as well as the
    // marks.
    const V variants[] = {V::FloodFill, V::FloodFillWithTreshold, V::FloodFillMaskOnlyWithThreshold,
                          V::LockAreaFillWithThresholdMaskOnly, V::LockAreaFillWithThresholdMaskOnlyGetArea};
    const Rgba palette[] = {kWhite, kClear, kBlack, kNear, kFar, kGrey};
    std::mt19937 rng(23);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (V v : variants)
        for (int round = 0; round < 400; ++round) {
            // Widths from 1 to 70 give rows shorter than one step as well as rows of many steps
            // with a remainder.
            const int w = 1 + pick(70), h = 1 + pick(6), colours = 2 + pick(5);
            Bytes pixels, mask;
            for (int i = 0; i < w * h; ++i) {
                // Six pixels in seven are white outright, and in the mask four in five are
                // transparent, which leaves long runs broken at random places.
                const Rgba p = pick(7) == 0 ? palette[pick(colours)] : kWhite;
                const Rgba m = pick(5) == 0 ? palette[pick(colours)] : kClear;
                pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
                mask.insert(mask.end(), {m.r, m.g, m.b, m.a});
            }
            Bytes marks(static_cast<size_t>(w * h));
            for (auto& m : marks) m = static_cast<uint8_t>(pick(2));
            // Covers the whole canvas because the random marks may lie anywhere. A smaller
            // rectangle would promise that nothing is marked outside it, and the marks there would
            // survive the first search.
            PixelRect marked{0, 0, w, h};
            RegionSwitches s;
            s.paintColor = kRed;
            s.paintThreshold = static_cast<uint8_t>(pick(2) ? 128 : pick(256));
            for (int search = 0; search < 3; ++search) {
                const int x = pick(w), y = pick(h);
                const Reference want = ReferenceSearch(v, w, h, pixels, mask, marks, s, x, y);
                // RunRegion updates the rectangle through the pointer, and the next search clears
                // only what it covers. The reference clears the whole buffer each time, so marks
                // missed by the rectangle show up as a difference.
                const RegionResult got = RunRegion(v, {w, h, pixels, mask, marks, &marked}, s, x, y);
                const std::string where = std::string(VariantName(v)) + " round " + std::to_string(round) +
                                          ", search " + std::to_string(search) + ", " + std::to_string(w) + " x " +
                                          std::to_string(h);
                ASSERT_EQ(pixels, want.pixels) << where;
                ASSERT_EQ(marks, want.marks) << where;
                ASSERT_EQ(got.fullArea, want.full) << where;
                ASSERT_EQ(got.filledArea, want.filled) << where;
                for (int py = 0; py < h; ++py)
                    for (int px = 0; px < w; ++px) {
                        // x1 and y1 are one past the last column and row. The check goes one way
                        // only: the rectangle may hold unmarked pixels, but no mark may lie
                        // outside it.
                        const bool inRect = px >= marked.x0 && px < marked.x1 && py >= marked.y0 && py < marked.y1;
                        ASSERT_TRUE(inRect || !marks[static_cast<size_t>(py * w + px)])
                            << where << ": a mark outside the rectangle told";
                    }
            }
        }
}

// The searches over the mask read it run by run (MaskRuns) and keep what a
// lock found for the fill after it: masks of runs of every length (rows of
// short runs are read pixel by pixel, and so is every row once the kept
// runs pass their budget), searches one after another on the same marks,
// runs and kept region as the canvas holds them, the same seed often
// again, and now and then a search over the painting between them.
TEST(RegionVariants, SearchesByRunsMatchTheBreadthFirstSearch) {
    // The order matters: the first two are the tolerant mask-only fill and its lock, and the draw
    // below favours them by position.
    const V variants[] = {V::FloodFillMaskOnlyWithThreshold,
                          V::LockAreaFillWithThresholdMaskOnly,
                          V::FloodFillMaskOnly,
                          V::LockAreaFillMaskOnly,
                          V::LockAreaFillWithThresholdMaskOnlyGetArea,
                          V::FloodFillWithTreshold,
                          V::LockAreaFill};
    // The last colour is black with alpha 100. It is within 128 of transparent but not of opaque
    // black (155 away), so it joins a transparent region at the default threshold and falls out at
    // thresholds below 100.
    const Rgba palette[] = {kClear, kBlack, kWhite, kNear, kFar, kGrey, Rgba{0, 0, 0, 100}};
    std::mt19937 rng(29);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 600; ++round) {
        const int w = 1 + pick(90), h = 1 + pick(12), colours = 2 + pick(6);
        // The greatest run length of this mask. Each run gets 1 to that many pixels and is cut at
        // the end of its row; neighbouring runs may draw the same colour and so form a longer one.
        const int longest = std::vector<int>{2, 6, 16, 60}[static_cast<size_t>(pick(4))];
        Bytes mask;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w;) {
                const Rgba m = palette[pick(colours)];
                for (int n = 1 + pick(longest); n > 0 && x < w; --n, ++x) mask.insert(mask.end(), {m.r, m.g, m.b, m.a});
            }
        const auto outline = std::make_shared<const Bytes>(mask);
        Bytes pixels;
        for (int i = 0; i < w * h; ++i) {
            const Rgba p = pick(4) == 0 ? palette[pick(colours)] : kWhite;
            pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
        }
        Bytes marks(static_cast<size_t>(w * h), 0);
        // Empty, which fits the marks above: all are 0, so there is nothing for the first search
        // to clear.
        PixelRect marked;
        // The runs and the found region live as long as the round, so each search meets what the
        // earlier ones left in them. Declared inside the loop below, they would start empty each
        // time and no reuse would be tested.
        MaskRuns runs;
        FoundRegion found;
        RegionSwitches s;
        s.canDrawOnBlack = pick(3) != 0;
        s.paintThreshold = static_cast<uint8_t>(pick(2) ? 128 : pick(256));
        int x = pick(w), y = pick(h);
        for (int search = 0; search < 6; ++search) {
            // Half of the time the seed stays, so a search can meet the region just found from the
            // same pixel.
            if (pick(2)) x = pick(w), y = pick(h);
            // Three draws in four take one of the first two variants, which makes a lock followed
            // by its fill common. The rest choose among all seven, including the two that search
            // the painting.
            const V v = pick(4) ? variants[pick(2)] : variants[pick(7)];
            // The paint changes even when the seed does not. The exact mask-only lock also accepts
            // the paint colour, so its region can differ from that of the search before it on the
            // same seed.
            s.paintColor = palette[pick(colours)];
            runs.follow(outline, w, h);
            const Reference want = ReferenceSearch(v, w, h, pixels, mask, marks, s, x, y);
            const RegionResult got = RunRegion(v, {w, h, pixels, *outline, marks, &marked, &runs, &found}, s, x, y);
            const std::string where = std::string(VariantName(v)) + " round " + std::to_string(round) + ", search " +
                                      std::to_string(search) + ", " + std::to_string(w) + " x " + std::to_string(h);
            ASSERT_EQ(pixels, want.pixels) << where;
            ASSERT_EQ(marks, want.marks) << where;
            ASSERT_EQ(got.fullArea, want.full) << where;
            ASSERT_EQ(got.filledArea, want.filled) << where;
            for (int py = 0; py < h; ++py)
                for (int px = 0; px < w; ++px) {
                    const bool inRect = px >= marked.x0 && px < marked.x1 && py >= marked.y0 && py < marked.y1;
                    ASSERT_TRUE(inRect || !marks[static_cast<size_t>(py * w + px)]) << where << ": a mark outside";
                }
        }
    }
}

// Taps several places of a ring and petal outline on one canvas and compares the painting and the
// marks after every tap. The canvas is not reset between taps, so each starts from the paint and
// marks of the one before.
void TapsFillWhatTheBreadthFirstSearchFills(bool ahead) {
    constexpr int kSide = 320;
    PixelCanvas c;
    c.Resize(kSide, kSide);
    c.ClearImage(false);
    c.maskPixels = std::make_shared<const Bytes>(DrawRingsAndPetals(kSide).bytes);
    // With the threshold and mask-only switches on, the fill chosen is the one passed to the
    // reference below.
    c.useMaskLayerOnly = c.useThreshold = c.useLockArea = true;
    if (ahead) {
        // Calls PrepareFills until it returns false, at most eight times. The two assertions after
        // the loop then require that the marks exist and the whole outline is cut, so preparation
        // that needs more calls fails here and not in the taps.
        for (int step = 0; step < 8 && c.PrepareFills(); ++step) {
        }
        ASSERT_TRUE(c.MarksMade());
        ASSERT_TRUE(c.maskRuns.allCut());
    }
    const OutlinePoints p = OutlineSeeds(kSide);
    // The petal is tapped three times with other regions in between, so a region already painted
    // is found and filled again after the marks have moved elsewhere.
    const int seeds[][2] = {{p.centreX, p.centreY},   {p.petalX, p.petalY}, {p.outsideX, p.outsideY},
                            {p.betweenX, p.betweenY}, {p.petalX, p.petalY}, {kSide / 2, kSide / 2 + 60},
                            {3, kSide - 3},           {p.petalX, p.petalY}};
    const Rgba colours[] = {kRed, kBlue, kGrey};
    for (size_t i = 0; i < std::size(seeds); ++i) {
        const auto [x, y] = seeds[i];
        c.paintColor = colours[i % 3];
        // Taken before the lock, from the painting and marks the tap starts with. One reference
        // serves for both calls, since the lock and the fill compare with the same seed and
        // threshold and so mark the same pixels.
        const Reference want = ReferenceSearch(V::FloodFillMaskOnlyWithThreshold, kSide, kSide, c.pixels, c.Mask(),
                                               c.Marks(), c.Switches(), x, y);
        // The lock goes first, as in a real tap, so the fill meets the marks, and any region kept,
        // that the lock has left for the same seed.
        c.CreateAreaLockMask(x, y);
        c.CallFloodFill(x, y);
        ASSERT_EQ(c.pixels, want.pixels) << "tap " << i;
        ASSERT_EQ(c.lockMaskPixels, want.marks) << "tap " << i;
    }
}

// Taps in the fill mode on the colouring screen's kind of outline, as its
// canvas runs them (the stroke's lock, then the fill): each region painted
// is the one the breadth-first search finds, in every region of the
// outline, one tap after another; whether the canvas made its marks and cut
// the outline into runs ahead (PrepareFills, as the screen does in its
// first frames) or the first tap does it.
TEST(RegionVariants, TapsOnAnOutlineFillWhatTheBreadthFirstSearchFills) {
    for (bool ahead : {false, true}) {
        // Adds the kind of preparation to every failure message from the helper. A failed ASSERT
        // there ends only the helper's call, so the other kind is still tested.
        SCOPED_TRACE(ahead ? "prepared ahead" : "prepared by the first tap");
        TapsFillWhatTheBreadthFirstSearchFills(ahead);
    }
}

}  // namespace
}  // namespace ondrel::canvas
