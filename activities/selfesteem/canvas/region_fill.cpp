/*
 * Fills a region with paint, or marks it as a lock, starting from one seed pixel and spreading to
 * neighbours in the four directions. RunRegion checks the layers, turns the variant into a Spec,
 * reads the seed colour from the layer to compare, and hands Search the matching pixel test.
 * Search clears the old marks where the variant uses them, then runs SpanFill, which walks rows
 * through a "steps" object that finds and fills runs. The marks array is shared between searches:
 * it tells a search where it has been and keeps the region found afterwards. Filling must make a
 * pixel fail its own test, by its new colour or by its mark, or the walk would not end.
 */
#include "activities/selfesteem/canvas/region_fill.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ondrel::canvas {
namespace {

// The layer whose colours are compared with the seed. Paint goes to the painting whichever layer
// is chosen.
enum class Layer { Painting, Mask };
enum class Test { Exact, Threshold, ExactOrPaint, ThresholdOrPaint };
// Conditions that refuse a run before anything is cleared, marked or painted.
enum class Guard { PaintIsSeed, BlackOrPaintIsSeed, Transparent, OpaqueOrPaintIsSeed, Black };

struct Spec {
    Layer layer;
    Test test;
    Guard guard;
    // Counting relies on marking, since CountMarked looks only at marked pixels.
    bool marks, paints, counts;
};

// Each row is layer, test, guard, then marks, paints, counts. The locks mark without painting; the
// plain fill is the one variant that paints without marks, because its new colour already fails
// the exact test.
Spec SpecOf(RegionVariant v) {
    using V = RegionVariant;
    switch (v) {
        case V::FloodFill:
            return {Layer::Painting, Test::Exact, Guard::PaintIsSeed, false, true, false};
        case V::FloodFillWithTreshold:
            // Marks are needed here because paint can lie within the threshold of the seed. With a
            // seed channel of 200, paint of 255 and a threshold of 60, a painted pixel would still
            // pass and be visited again.
            return {Layer::Painting, Test::Threshold, Guard::BlackOrPaintIsSeed, true, true, false};
        case V::FloodFillMaskOnly:
            return {Layer::Mask, Test::Exact, Guard::Transparent, true, true, false};
        // The outline is compared but not written, so only the marks can show that a pixel has
        // been done.
        case V::FloodFillMaskOnlyWithThreshold:
            return {Layer::Mask, Test::Threshold, Guard::OpaqueOrPaintIsSeed, true, true, false};
        case V::LockAreaFill:
            return {Layer::Painting, Test::ExactOrPaint, Guard::Black, true, false, false};
        case V::LockAreaFillMaskOnly:
            return {Layer::Mask, Test::ExactOrPaint, Guard::Black, true, false, false};
        case V::LockMaskFillWithThreshold:
            return {Layer::Painting, Test::ThresholdOrPaint, Guard::Black, true, false, false};
        case V::LockAreaFillWithThresholdMaskOnly:
            return {Layer::Mask, Test::Threshold, Guard::Black, true, false, false};
        case V::LockAreaFillWithThresholdMaskOnlyGetArea:
            return {Layer::Mask, Test::Threshold, Guard::Black, true, false, true};
    }
    // A value outside the enumerators is treated as the plain fill.
    return {Layer::Painting, Test::Exact, Guard::PaintIsSeed, false, true, false};
}

// True means the run is refused. The black and transparency conditions count only while
// canDrawOnBlack is off, whereas paint equal to the seed refuses in either case.
bool GuardHolds(Guard g, Rgba seed, const RegionSwitches& s) {
    const bool blocked = !s.canDrawOnBlack;
    switch (g) {
        case Guard::PaintIsSeed:
            return s.paintColor == seed;
        case Guard::BlackOrPaintIsSeed:
            return (blocked && seed.isOpaqueBlack()) || s.paintColor == seed;
        case Guard::Transparent:
            return blocked && seed.a == 0;
        case Guard::OpaqueOrPaintIsSeed:
            // The seed comes from the outline in this variant, so any pixel of it that is not
            // fully transparent refuses the fill while drawing on black is off.
            return (blocked && seed.a > 0) || s.paintColor == seed;
        case Guard::Black:
            return blocked && seed.isOpaqueBlack();
    }
    return true;
}

// Copying the bytes avoids alignment and aliasing trouble. The word's value depends on the
// machine's byte order, so it is only compared with, or stored beside, words read the same way.
uint32_t Word(const uint8_t* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

struct ExactTest {
    uint32_t seed;
    bool operator()(const uint8_t* p) const { return Word(p) == seed; }
};
// The limit is inclusive and applies to each channel alone, alpha too: with a seed channel of 100
// and t of 10, values 90 to 110 pass.
struct ThresholdTest {
    uint8_t seed[4];
    int t;
    bool operator()(const uint8_t* p) const {
        for (int c = 0; c < 4; ++c)
            if (std::abs(p[c] - seed[c]) > t) return false;
        return true;
    }
};
// Each channel may match either colour independently, so mixtures pass too. With a white seed and
// red paint, (255, 0, 255, 255) is inside: green matches the paint and blue matches the seed.
struct ExactOrPaintTest {
    uint8_t seed[4], paint[4];
    bool operator()(const uint8_t* p) const {
        for (int c = 0; c < 4; ++c)
            if (p[c] != seed[c] && p[c] != paint[c]) return false;
        return true;
    }
};
// The same channel by channel choice as ExactOrPaintTest, with a tolerance around both colours.
struct ThresholdOrPaintTest {
    uint8_t seed[4], paint[4];
    int t;
    bool operator()(const uint8_t* p) const {
        for (int c = 0; c < 4; ++c)
            if (std::abs(p[c] - seed[c]) > t && std::abs(p[c] - paint[c]) > t) return false;
        return true;
    }
};

// How a span fill walks a row: Steps fills pixel by pixel through
// inside(i) and fill(i) (i = pixel number), where fill(i) must make
// inside(i) false.
template <class Inside, class Fill>
struct Steps {
    Inside inside;
    Fill fill;
    // Fills leftwards from px while inside; the first column left unfilled.
    int fillLeft(size_t base, int px) {
        while (px >= 0 && inside(base + px)) fill(base + px--);
        return px;
    }
    // Fills rightwards from px while inside, up to w; the column it stopped at.
    int fillRight(size_t base, int px, int w) {
        while (px < w && inside(base + px)) fill(base + px++);
        return px;
    }
    // The first column from px up to xr that is inside; xr + 1 when none.
    int skip(size_t base, int px, int xr) {
        while (px <= xr && !inside(base + px)) ++px;
        return px;
    }
};

// The plain fill's rows: pixels equal to the seed's word take the paint's,
// four words at a time where the processor compares four at once.
struct WordSteps {
    // The paint must differ from the seed, or filled pixels would still count as inside. The
    // PaintIsSeed guard sees to that before the search starts.
    uint8_t* pixels;
    uint32_t seed, paint;
    uint32_t at(size_t i) const { return Word(pixels + i * 4); }
    // Fills the half-open range [from, to); equal ends write nothing.
    void fillRun(size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) std::memcpy(pixels + i * 4, &paint, 4);
    }
#ifdef __SSE2__
    // Lanes of the four words at i that equal the seed, one bit each.
    int equal4(size_t i) const {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i * 4));
        return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, _mm_set1_epi32(static_cast<int>(seed)))));
    }
#endif
    // Scans first and paints the whole run afterwards. When px itself is not inside, it returns px
    // and paints nothing, which is how SpanFill learns that no run starts there.
    int fillLeft(size_t base, int px) {
        int x = px;
#ifdef __SSE2__
        for (; x >= 3; x -= 4) {
            const int m = ~equal4(base + x - 3) & 0xF;
            if (m) {
                // The highest set bit is the blocked pixel nearest the starting side. With x at 10
                // the lanes are columns 7 to 10; if only 9 and 10 match, m is 0011, its top bit is
                // 1, and x becomes 8, so filling begins at 9.
                x = x - 3 + (31 - __builtin_clz(static_cast<unsigned>(m)));
                fillRun(base + x + 1, base + px + 1);
                return x;
            }
        }
#endif
        while (x >= 0 && at(base + x) == seed) --x;
        fillRun(base + x + 1, base + px + 1);
        return x;
    }
    int fillRight(size_t base, int px, int w) {
        int x = px;
#ifdef __SSE2__
        // The bound keeps the four-pixel load inside the row; the plain loop below finishes the
        // last columns. Going right, the lowest set bit is the first blocked pixel.
        for (; x + 4 <= w; x += 4) {
            const int m = ~equal4(base + x) & 0xF;
            if (m) {
                x += __builtin_ctz(static_cast<unsigned>(m));
                fillRun(base + px, base + x);
                return x;
            }
        }
#endif
        while (x < w && at(base + x) == seed) ++x;
        fillRun(base + px, base + x);
        return x;
    }
    int skip(size_t base, int px, int xr) {
#ifdef __SSE2__
        // Here a set bit is a match, so the mask is not inverted as it is in the two fills.
        for (; px + 3 <= xr; px += 4)
            if (const int m = equal4(base + px)) return px + __builtin_ctz(static_cast<unsigned>(m));
#endif
        while (px <= xr && at(base + px) != seed) ++px;
        return px;
    }
};

// The tolerant fills' and locks' rows: a pixel is inside while it is
// unmarked and each of its channels lies within the threshold of the
// seed's; filling marks it and, with Paints, paints it. Four pixels are
// tested at once where the processor can.
template <bool Paints>
struct ThresholdSteps {
    const uint8_t* src;
    uint8_t* marks;
    uint8_t* pixels;
    uint32_t paint;
    ThresholdTest test;
    bool inside(size_t i) const { return marks[i] == 0 && test(src + i * 4); }
    // Marking is what makes these pixels fail inside(), so it happens whether or not the run is
    // painted.
    void fillRun(size_t from, size_t to) {
        if constexpr (Paints)
            for (size_t i = from; i < to; ++i) std::memcpy(pixels + i * 4, &paint, 4);
        std::memset(marks + from, 1, to - from);
    }
#ifdef __SSE2__
    // Lanes of the four pixels at i within the threshold (all ones each).
    __m128i near4(size_t i) const {
        const __m128i seed = _mm_set1_epi32(static_cast<int>(Word(test.seed)));
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 4));
        // Unsigned saturating subtraction gives zero in one direction and the distance in the
        // other, so the OR is the absolute difference of each channel.
        const __m128i off = _mm_or_si128(_mm_subs_epu8(v, seed), _mm_subs_epu8(seed, v));
        // Subtracting the threshold leaves zero where the channel is near enough: seed 100 and
        // pixel 90 differ by 10, which leaves 2 for a threshold of 8. The threshold must fit in a
        // byte, and a pixel passes only if all four of its channels reach zero.
        const __m128i over = _mm_subs_epu8(off, _mm_set1_epi8(static_cast<char>(test.t)));
        return _mm_cmpeq_epi32(over, _mm_setzero_si128());
    }
    // The unmarked of the sixteen pixels at i, one bit each.
    int unmarked16(size_t i) const {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks + i));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(m, _mm_setzero_si128()));
    }
    // The sixteen pixels at i that are inside, one bit each.
    int inside16(size_t i) const {
        // Signed packing keeps all ones and all zeros as they are while halving the lane width
        // twice, so bit 0 stands for pixel i and bit 15 for pixel i + 15, in line with the marks.
        const __m128i a = _mm_packs_epi32(near4(i), near4(i + 4)), b = _mm_packs_epi32(near4(i + 8), near4(i + 12));
        return _mm_movemask_epi8(_mm_packs_epi16(a, b)) & unmarked16(i);
    }
#endif
    int fillLeft(size_t base, int px) {
        int x = px;
#ifdef __SSE2__
        for (; x >= 15; x -= 16) {
            const int m = ~inside16(base + x - 15) & 0xFFFF;
            if (m) {
                // With x at 20 the block is columns 5 to 20. If the highest blocked bit is 9, x
                // becomes 14 and the run starts at 15.
                x = x - 15 + (31 - __builtin_clz(static_cast<unsigned>(m)));
                fillRun(base + x + 1, base + px + 1);
                return x;
            }
        }
#endif
        while (x >= 0 && inside(base + x)) --x;
        fillRun(base + x + 1, base + px + 1);
        return x;
    }
    int fillRight(size_t base, int px, int w) {
        int x = px;
#ifdef __SSE2__
        for (; x + 16 <= w; x += 16) {
            const int m = ~inside16(base + x) & 0xFFFF;
            if (m) {
                x += __builtin_ctz(static_cast<unsigned>(m));
                fillRun(base + px, base + x);
                return x;
            }
        }
#endif
        while (x < w && inside(base + x)) ++x;
        fillRun(base + px, base + x);
        return x;
    }
    // Marked pixels (a row filled from its other side) are passed over
    // sixteen at a time.
    int skip(size_t base, int px, int xr) {
#ifdef __SSE2__
        // The marks are checked first because that takes one load, while the colour test takes
        // four more.
        for (; px + 15 <= xr; px += 16)
            if (unmarked16(base + px))
                if (const int m = inside16(base + px)) return px + __builtin_ctz(static_cast<unsigned>(m));
#endif
        while (px <= xr && !inside(base + px)) ++px;
        return px;
    }
};

// A span fill of the rows walked by `steps`. Each stacked span names a row
// already filled (y), its extent, and the direction of the row still to
// look at. Returns the rectangle that holds the pixels filled: the
// extremes of the runs, kept in four numbers rather than a rectangle grown
// run by run.
struct Span {
    // Both ends are inclusive, and the row to look at is y + dy. The row y itself may lie just
    // outside the canvas, as the second starting span does for a seed on the last row.
    int y, xl, xr, dy;
};

// The caller must give a seed inside the canvas. Each popped span looks for runs that touch it,
// fills them to their full width, then pushes the next row onward and, where a run sticks out past
// its parent, the row it came from.
template <class Walk>
PixelRect SpanFill(int w, int h, int x, int y, Walk steps) {
    // The extremes start inside out so that the first run replaces them all; if there is no run,
    // they stay so and an empty rectangle is returned.
    int x0 = w, x1 = 0, y0 = h, y1 = 0;
    std::vector<Span> stack;
    stack.reserve(256);
    auto push = [&](int py, int xl, int xr, int dy) {
        // Rows off the canvas are dropped here, so a popped span can index its row without another
        // check.
        if (py + dy >= 0 && py + dy < h) stack.push_back({py, xl, xr, dy});
    };
    // The stack gives back the second span first, so the seed's own row is filled before the row
    // after it. For a seed at column 5 in a run from 3 to 8, the first span covers column 5 of row
    // y + 1, and the overhangs 3 to 4 and 6 to 8 are pushed separately.
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const Span s = stack.back();
        stack.pop_back();
        const int row = s.y + s.dy;
        const size_t base = static_cast<size_t>(row) * static_cast<size_t>(w);
        int px = steps.fillLeft(base, s.xl);
        int left = px + 1;
        // fillLeft moved only if the span's first column was inside. That column is then already
        // filled, so the rightward fill goes on from the one after it.
        bool filling = px < s.xl;
        if (filling) {
            // The part of the run left of the parent may open onto unfilled pixels in the parent's
            // row, so that row is looked at again there.
            if (left < s.xl) push(row, left, s.xl - 1, -s.dy);
            px = s.xl + 1;
        }
        for (;;) {
            if (filling) {
                px = steps.fillRight(base, px, w);
                x0 = left < x0 ? left : x0;
                x1 = px > x1 ? px : x1;
                push(row, left, px - 1, s.dy);
                // The same turn back for the part beyond the parent's right end; px is one past
                // the run, hence the + 1.
                if (px > s.xr + 1) push(row, s.xr + 1, px - 1, -s.dy);
            }
            // Next pixel under the parent span that is still inside.
            px = steps.skip(base, px + 1, s.xr);
            // Runs starting beyond the parent do not touch it, so the search of this row stops at
            // its right end.
            if (px > s.xr) break;
            left = px;
            filling = true;
        }
        if (filling) {  // the row had a run
            y0 = row < y0 ? row : y0;
            y1 = row + 1 > y1 ? row + 1 : y1;
        }
    }
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1, y1};
}

template <class Inside, class Fill>
PixelRect SpanFill(int w, int h, int x, int y, Inside inside, Fill fill) {
    return SpanFill(w, h, x, y, Steps<Inside, Fill>{inside, fill});
}

// The tests and fills of the span fills hold copies of what they read and
// write: a byte store may alias whatever a reference points at, which would
// then be read again at every pixel.
template <class TestFn>
struct Passes {
    const uint8_t* src;
    TestFn test;
    bool operator()(size_t i) const { return test(src + i * 4); }
};
// For tests that a filled pixel could still pass, or that read a layer the fill does not write;
// the mark is what shuts the pixel out.
template <class TestFn>
struct PassesUnmarked {
    const uint8_t* src;
    const uint8_t* marks;
    TestFn test;
    bool operator()(size_t i) const { return marks[i] == 0 && test(src + i * 4); }
};
struct Paint {
    uint8_t* pixels;
    uint32_t word;
    void operator()(size_t i) const { std::memcpy(pixels + i * 4, &word, 4); }
};
struct PaintAndMark {
    uint8_t* pixels;
    uint8_t* marks;
    uint32_t word;
    void operator()(size_t i) const {
        std::memcpy(pixels + i * 4, &word, 4);
        marks[i] = 1;
    }
};
struct Mark {
    uint8_t* marks;
    void operator()(size_t i) const { marks[i] = 1; }
};

// The marks cleared: only where they may be set, when that is known.
void ClearMarks(RegionLayers& L) {
    // With no rectangle known, marks could be anywhere, so the whole array is cleared.
    if (!L.marked) {
        std::memset(L.marks.data(), 0, L.marks.size());
        return;
    }
    // The rectangle is used without clipping, so it must lie within the canvas. It is emptied
    // afterwards, which stays true even if the search then finds no region.
    const PixelRect r = *L.marked;
    for (int y = r.y0; y < r.y1 && !r.empty(); ++y)
        std::memset(L.marks.data() + static_cast<size_t>(y) * static_cast<size_t>(L.width) + r.x0, 0,
                    static_cast<size_t>(r.width()));
    *L.marked = {};
}

// The counting lock's figures: the marked pixels of the region's rectangle,
// and of these those painted in the paint colour's RGB.
void CountMarked(const RegionLayers& L, const PixelRect& r, Rgba paint, RegionResult& result) {
    // Looking only in the rectangle is enough because the old marks were cleared before the
    // search. Alpha is ignored when comparing with the paint.
    int full = 0, filled = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(L.width) + static_cast<size_t>(x);
            if (!L.marks[i]) continue;
            ++full;
            if (ReadRgba(L.pixels.data() + i * 4).sameRgb(paint)) ++filled;
        }
    result.fullArea = full;
    result.filledArea = filled;
}

// Takes a seed already brought inside the canvas and past its guard, and returns the given result
// with the painted rectangle or the counts filled in where the variant has them.
template <class TestFn>
RegionResult Search(const Spec& spec, RegionLayers& L, const RegionSwitches& s, int x, int y, TestFn test,
                    RegionResult result) {
    const uint8_t* src = spec.layer == Layer::Mask ? L.mask.data() : L.pixels.data();
    const int w = L.width, h = L.height;
    // This must come before the walk, since leftover marks would read as pixels already done. It
    // also comes before the neighbour check, so a lock on a lone pixel leaves no marks at all.
    if (spec.marks) ClearMarks(L);

    const Passes<TestFn> passes{src, test};
    auto at = [w](int px, int py) { return static_cast<size_t>(py) * static_cast<size_t>(w) + px; };
    // A seed with no matching neighbour on its four sides is neither painted nor marked, though
    // the result still says it ran. Each edge check comes before its read: at (0, 0) only the
    // right and next-row neighbours are tested.
    const bool joins = (y > 0 && passes(at(x, y - 1))) || (x + 1 < w && passes(at(x + 1, y))) ||
                       (x > 0 && passes(at(x - 1, y))) || (y + 1 < h && passes(at(x, y + 1)));
    if (!joins) return result;

    uint8_t* pixels = L.pixels.data();
    uint8_t* marks = L.marks.data();
    // The channels are laid out as bytes and read back as a word, so copying the word later writes
    // them in the same order on any machine.
    const uint8_t bytes[4] = {s.paintColor.r, s.paintColor.g, s.paintColor.b, s.paintColor.a};
    const uint32_t word = Word(bytes);
    if (!spec.marks) {
        // Only ExactTest holds its seed as a single word, so this branch must not be compiled for
        // the other tests.
        if constexpr (std::is_same_v<TestFn, ExactTest>) {
            if (src == pixels) {
                result.painted = SpanFill(w, h, x, y, WordSteps{pixels, test.seed, word});
                return result;
            }
        }
        result.painted = SpanFill(w, h, x, y, passes, Paint{pixels, word});
        return result;
    }
    PixelRect region;
    if constexpr (std::is_same_v<TestFn, ThresholdTest>) {
        // Whether to paint is settled once here through the template argument instead of at every
        // run.
        if (spec.paints)
            region = SpanFill(w, h, x, y, ThresholdSteps<true>{src, marks, pixels, word, test});
        else
            region = SpanFill(w, h, x, y, ThresholdSteps<false>{src, marks, pixels, word, test});
    } else {
        const PassesUnmarked<TestFn> inside{src, marks, test};
        if (spec.paints)
            region = SpanFill(w, h, x, y, inside, PaintAndMark{pixels, marks, word});
        else
            region = SpanFill(w, h, x, y, inside, Mark{marks});
    }
    // Remembers where marks now are, so the next ClearMarks can leave the rest of the array alone.
    if (L.marked) *L.marked = region;
    // A lock changes marks but no colours, so it reports no painted rectangle.
    if (spec.paints) result.painted = region;
    if (spec.counts) CountMarked(L, region, s.paintColor, result);
    return result;
}

}  // namespace

std::string_view VariantName(RegionVariant v) {
    using V = RegionVariant;
    switch (v) {
        case V::FloodFill:
            return "FloodFill";
        case V::FloodFillWithTreshold:
            return "FloodFillWithTreshold";
        case V::FloodFillMaskOnly:
            return "FloodFillMaskOnly";
        case V::FloodFillMaskOnlyWithThreshold:
            return "FloodFillMaskOnlyWithThreshold";
        case V::LockAreaFill:
            return "LockAreaFill";
        case V::LockAreaFillMaskOnly:
            return "LockAreaFillMaskOnly";
        case V::LockMaskFillWithThreshold:
            return "LockMaskFillWithThreshold";
        case V::LockAreaFillWithThresholdMaskOnly:
            return "LockAreaFillWithThresholdMaskOnly";
        case V::LockAreaFillWithThresholdMaskOnlyGetArea:
            return "LockAreaFillWithThresholdMaskOnlyGetArea";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

// The threshold and outline switches alone decide; getAreaSize has no effect on a fill.
RegionVariant ChooseFloodFill(const RegionSwitches& s) {
    if (s.useThreshold)
        return s.useMaskLayerOnly ? RegionVariant::FloodFillMaskOnlyWithThreshold
                                  : RegionVariant::FloodFillWithTreshold;
    return s.useMaskLayerOnly ? RegionVariant::FloodFillMaskOnly : RegionVariant::FloodFill;
}

// Counting needs both the threshold and the outline switch. With getAreaSize and useMaskLayerOnly
// on but useThreshold off, the choice is LockAreaFillMaskOnly, which counts nothing.
RegionVariant ChooseLock(const RegionSwitches& s) {
    if (s.useThreshold && s.useMaskLayerOnly)
        return s.getAreaSize ? RegionVariant::LockAreaFillWithThresholdMaskOnlyGetArea
                             : RegionVariant::LockAreaFillWithThresholdMaskOnly;
    if (s.useThreshold) return RegionVariant::LockMaskFillWithThreshold;
    return s.useMaskLayerOnly ? RegionVariant::LockAreaFillMaskOnly : RegionVariant::LockAreaFill;
}

// Bad sizes, a negative seed or a guard end the run early with ran still false. Marks are left
// untouched in these cases, so an earlier lock survives a refused one.
RegionResult RunRegion(RegionVariant v, RegionLayers L, const RegionSwitches& s, int x, int y) {
    RegionResult result;
    const Spec spec = SpecOf(v);
    // Negative sizes count as zero, and widening before the multiplication keeps a large canvas
    // from overflowing an int.
    const size_t count = static_cast<size_t>(L.width > 0 ? L.width : 0) *
                         static_cast<size_t>(L.height > 0 ? L.height : 0);
    const Bytes& layer = spec.layer == Layer::Mask ? L.mask : L.pixels;
    // The painting's size is checked even when the outline is compared, because filling writes to
    // it and counting reads it.
    if (count == 0 || x < 0 || y < 0 || layer.size() != count * 4 || L.pixels.size() != count * 4) return result;
    if (spec.marks && L.marks.size() != count) return result;
    // Seeds past the far edges are pulled in, unlike negative ones: x of 1030 on a canvas 1024
    // wide becomes 1023.
    if (x >= L.width) x = L.width - 1;
    if (y >= L.height) y = L.height - 1;
    // Recorded before the guard, so a refused run still tells which pixel was looked at.
    result.seedX = x;
    result.seedY = y;

    const uint8_t* seedBytes = layer.data() + PixelIndex(L.width, x, y);
    const Rgba seed = ReadRgba(seedBytes);
    if (GuardHolds(spec.guard, seed, s)) return result;
    result.ran = true;

    const uint8_t sb[4] = {seed.r, seed.g, seed.b, seed.a};
    const uint8_t pb[4] = {s.paintColor.r, s.paintColor.g, s.paintColor.b, s.paintColor.a};
    const int t = s.paintThreshold;
    // Each test is its own type, so Search is instantiated for each and the choice is not repeated
    // at every pixel.
    switch (spec.test) {
        case Test::Exact:
            return Search(spec, L, s, x, y, ExactTest{Word(seedBytes)}, result);
        case Test::Threshold:
            return Search(spec, L, s, x, y, ThresholdTest{{sb[0], sb[1], sb[2], sb[3]}, t}, result);
        case Test::ExactOrPaint:
            return Search(spec, L, s, x, y,
                          ExactOrPaintTest{{sb[0], sb[1], sb[2], sb[3]}, {pb[0], pb[1], pb[2], pb[3]}}, result);
        case Test::ThresholdOrPaint:
            return Search(spec, L, s, x, y,
                          ThresholdOrPaintTest{{sb[0], sb[1], sb[2], sb[3]}, {pb[0], pb[1], pb[2], pb[3]}, t}, result);
    }
    return result;
}

// Gives a percentage, so 50 filled of 200 is 25. An empty region gives 0 and avoids a division by
// zero.
float PercentageFilled(int fullArea, int filledArea) {
    if (fullArea <= 0) return 0.0f;
    return static_cast<float>(filledArea) / static_cast<float>(fullArea) * 100.0f;
}

}  // namespace ondrel::canvas
