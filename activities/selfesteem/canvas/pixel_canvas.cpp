/*
 * Paints stamps, lines, fills and clears into one RGBA buffer and gathers the rectangle they
 * changed until TakeChanged collects it. Line calls walk whole points and stamp along the way;
 * round stamps go through ForCircle, which clips them, asks the lock and marks the rectangle.
 * Fills and locks go through Run, which hands the buffers, switches and remembered results to
 * RunRegion. The lock marks hold one byte per pixel and are made late, so painting checks
 * MarksMade before reading them. Resize sets the sizes that the index arithmetic relies on, so it
 * comes before any drawing.
 */
#include "activities/selfesteem/canvas/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/selfesteem/canvas/fresh_pages.h"
#include "activities/selfesteem/canvas/line_walk.h"

namespace ondrel::canvas {
namespace {

// Whole part of old + amount * (target - old), kept to a byte.
uint8_t Blend(uint8_t old, uint8_t target, float amount) {
    // A quarter of the way from 200 to 100 gives 175. Dropping the fraction favours the lower
    // value: halfway from 10 to 11 stays at 10. The clamp catches amounts above 1, which overshoot
    // the target.
    const float v = static_cast<float>(old) + amount * (static_cast<float>(target) - static_cast<float>(old));
    return static_cast<uint8_t>(std::clamp(std::trunc(v), 0.0f, 255.0f));
}

// Non-negative remainder.
size_t Wrap(long long value, size_t length) {
    // % keeps the sign of the dividend, so -4 with length 16 gives -4, then 12. The length must
    // not be 0; callers return early on an empty image.
    const long long m = static_cast<long long>(length);
    return static_cast<size_t>(((value % m) + m) % m);
}

int Trunc(float v) { return static_cast<int>(v); }

}  // namespace

void PixelCanvas::Resize(int width, int height, Rgba fill) {
    // At least one pixel each way, so that the buffer is never empty and dividing by the width is
    // defined.
    texWidth = std::max(1, width);
    texHeight = std::max(1, height);
    const size_t count = static_cast<size_t>(texWidth) * static_cast<size_t>(texHeight);
    const bool oneByte = fill.r == fill.g && fill.g == fill.b && fill.b == fill.a;  // written in one pass
    AssignFresh(pixels, count * 4, oneByte ? fill.r : 0);
    if (!oneByte) FillRgba(pixels.data(), count, fill);
    lockMaskPixels.clear();  // made when a fill or a lock first needs them, or ahead (PrepareFills)
    marksHeld = {};
    found.held = false;
    // The old rectangle may reach beyond the new size, so it is dropped before the new canvas is
    // marked.
    changed = {};
    MarkAll();
}

void PixelCanvas::Mark(int x0, int y0, int x1, int y1) {
    // x1 and y1 are exclusive, and callers may pass squares that hang over an edge: x from -7 to
    // 13 becomes 0 to 13.
    changed.add({std::max(x0, 0), std::max(y0, 0), std::min(x1, texWidth), std::min(y1, texHeight)});
}

// Reads and empties in one step, so a change is handed over once.
PixelRect PixelCanvas::TakeChanged() { return std::exchange(changed, {}); }

void PixelCanvas::SetBrushSize(int newSize) {
    brushSize = std::clamp(newSize, kMinBrushSize, kMaxBrushSize);
    // The gap between stamps on a line: size 20 gives 5, a stamp on every sixth point.
    brushSizeDiv4 = hiQualityBrush ? 0 : brushSize / 4;
    UpdateBrushValues();
}

void PixelCanvas::SetPaintColor(Rgba c) {
    paintColor = c;
    UpdateBrushValues();
}

void PixelCanvas::UpdateBrushValues() {
    // The two divisions come to alpha * strength / 255, so an opaque colour blends by the strength
    // itself and alpha 51 by a fifth of it. A new strength takes effect on alphaLerpVal when this
    // next runs.
    brushAlphaStrengthVal = 255.0f / brushAlphaStrength;
    alphaLerpVal = static_cast<float>(paintColor.a) / brushAlphaStrengthVal;
}

// Every pixel of the stamp's circle that lies on the canvas: offsets -s..s-1
// on both axes within radius s.
template <class Paint>
void PixelCanvas::ForCircle(int x, int y, bool obeyLock, Paint paint) {
    const int s = brushSize;
    const bool locked = obeyLock && useLockArea;
    // Clipping the offsets beforehand spares a bounds test per pixel; for a circle wholly off the
    // canvas the ranges come out empty and nothing is painted.
    const int dyFrom = std::max(-s, -y), dyTo = std::min(s - 1, texHeight - 1 - y);
    Mark(x - s, y - s, x + s, y + s);
    if (locked && !MarksMade()) return;  // nothing is marked yet: the lock lets nothing through
    for (int dy = dyFrom; dy <= dyTo; ++dy) {
        // The largest dx still within the radius on this row: with s = 5, dy = 3 gives 4. On the
        // middle row it is s itself, which the right side then cuts to s - 1.
        const int reach = static_cast<int>(std::sqrt(static_cast<double>(s) * s - static_cast<double>(dy) * dy));
        const int dxFrom = std::max({-s, -reach, -x}), dxTo = std::min({s - 1, reach, texWidth - 1 - x});
        const int py = y + dy;
        const size_t row = static_cast<size_t>(py) * static_cast<size_t>(texWidth);
        for (int dx = dxFrom; dx <= dxTo; ++dx) {
            const size_t i = row + static_cast<size_t>(x + dx);
            if (locked && lockMaskPixels[i] != 1) continue;
            paint(&pixels[i * 4], x + dx, py);
        }
    }
}

void PixelCanvas::StampCircle(int x, int y, Rgba colour) {
    if (!useAdditiveColors) {
        ForCircle(x, y, true, [&](uint8_t* p, int, int) { WriteRgba(p, colour); });
        return;
    }
    // The amount comes from paintColor's alpha and the strength, whatever colour is being stamped.
    const float amount = alphaLerpVal;
    ForCircle(x, y, true, [&](uint8_t* p, int, int) {
        p[0] = Blend(p[0], colour.r, amount);
        p[1] = Blend(p[1], colour.g, amount);
        p[2] = Blend(p[2], colour.b, amount);
        p[3] = Blend(p[3], colour.a, amount);
    });
}

void PixelCanvas::DrawCircle(int x, int y) { StampCircle(x, y, paintColor); }

void PixelCanvas::DrawPoint(int x, int y) {
    if (Inside(x, y)) DrawPoint(PixelIndex(texWidth, x, y));
}

// Expects the offset of a pixel's first byte. With a width of 100, offset 1012 is pixel 253, at
// (53, 2). The colour is written whole, with neither the lock nor blending applied.
void PixelCanvas::DrawPoint(size_t byteIndex) {
    if (byteIndex + 4 > pixels.size()) return;
    WriteRgba(&pixels[byteIndex], paintColor);
    const int p = static_cast<int>(byteIndex / 4);
    Mark(p % texWidth, p / texWidth, p % texWidth + 1, p / texWidth + 1);
}

void PixelCanvas::DrawLine(int x0, int y0, int x1, int y1) {
    // The walk counts points afresh for each line: with a gap of 5 the first stamp falls on the
    // sixth point, so a shorter line leaves none.
    WalkLine(x0, y0, x1, y1, hiQualityBrush, brushSizeDiv4, [&](int x, int y) { DrawCircle(x, y); });
}

void PixelCanvas::DrawLine(Vec2f start, Vec2f end) {
    DrawLine(Trunc(start.x), Trunc(start.y), Trunc(end.x), Trunc(end.y));
}

void PixelCanvas::DrawLineWithBrush(Vec2f start, Vec2f end) {
    WalkLine(Trunc(start.x), Trunc(start.y), Trunc(end.x), Trunc(end.y), hiQualityBrush, brushSizeDiv4,
             [&](int x, int y) { DrawCustomBrush(x, y); });
}

void PixelCanvas::DrawLineWithPattern(Vec2f start, Vec2f end) {
    WalkLine(Trunc(start.x), Trunc(start.y), Trunc(end.x), Trunc(end.y), hiQualityBrush, brushSizeDiv4,
             [&](int x, int y) { DrawPatternCircle(x, y); });
}

// Copies the clear image's pixels back under the circle. It passes false for the lock, so it also
// restores outside the locked area.
void PixelCanvas::EraseWithImage(int x, int y) {
    if (clearPixels.empty()) return;
    const size_t length = clearPixels.size();
    ForCircle(x, y, false, [&](uint8_t* p, int px, int py) {
        const long long index =
            (static_cast<long long>(px % texWidth) + static_cast<long long>(py % texHeight) * texWidth) * 4;
        // With an image of the canvas's size this is the same position; a shorter one wraps round
        // to its start.
        const size_t from = Wrap(index, length);
        if (from + 4 <= length) std::copy_n(&clearPixels[from], 4, p);
    });
}

void PixelCanvas::EraseWithImageLine(Vec2f start, Vec2f end) {
    WalkLine(Trunc(start.x), Trunc(start.y), Trunc(end.x), Trunc(end.y), hiQualityBrush, brushSizeDiv4,
             [&](int x, int y) { EraseWithImage(x, y); });
}

// Shares the paint stamp, so it obeys the lock, and with additive colours it fades towards
// clearColor instead of replacing at once.
void PixelCanvas::EraseWithBackgroundColor(int x, int y) { StampCircle(x, y, clearColor); }

void PixelCanvas::EraseWithBackgroundColorLine(Vec2f start, Vec2f end) {
    WalkLine(Trunc(start.x), Trunc(start.y), Trunc(end.x), Trunc(end.y), hiQualityBrush, brushSizeDiv4,
             [&](int x, int y) { EraseWithBackgroundColor(x, y); });
}

void PixelCanvas::DrawCustomBrush(int x, int y) {
    const RgbaImage& brush = customBrush;
    // A brush larger than the canvas is refused, as the shifts below could not bring it inside.
    if (brush.empty() || brush.width > texWidth || brush.height > texHeight) return;
    const int half = brush.width / 2;
    int bx = x - half, by = y - half;
    if (bx < 0) bx = 0;
    // The brush is slid back inside, not cut off: 20 wide at x = 95 on a canvas of 100 starts at
    // 85, then moves to 80.
    if (bx + brush.width >= texWidth) bx = texWidth - brush.width;
    // The lower limit must come before the upper one: a brush as tall as the canvas is raised to 1
    // and then brought back to 0, where it fits. The other way round its last row would pass the
    // end of the buffer.
    if (by < 1) by = 1;
    if (by + brush.height >= texHeight) by = texHeight - brush.height;
    const bool locked = useLockArea;
    Mark(bx, by, bx + brush.width, by + brush.height);
    if (locked && !MarksMade()) return;
    for (int j = 0; j < brush.height; ++j) {
        for (int i = 0; i < brush.width; ++i) {
            const Rgba b = brush.at(i, j);
            // Clear brush pixels leave the canvas alone; written as they are, they would punch
            // holes in the picture.
            if (b.a == 0) continue;
            const size_t target = static_cast<size_t>(by + j) * static_cast<size_t>(texWidth) +
                                  static_cast<size_t>(bx + i);
            if (locked && lockMaskPixels[target] != 1) continue;
            uint8_t* p = &pixels[target * 4];
            const Rgba colour = overrideCustomBrushColor ? paintColor : b;
            if (useAdditiveColors) {
                // Strength 0.5 with brush alpha 100 gives 0.5. The amount is stored in the member,
                // so it outlasts this pixel and later stamps can read it.
                if (useCustomBrushAlpha) brushAlphaLerpVal = brushAlphaStrength * static_cast<float>(b.a) * 0.01f;
                p[0] = Blend(p[0], colour.r, brushAlphaLerpVal);
                p[1] = Blend(p[1], colour.g, brushAlphaLerpVal);
                p[2] = Blend(p[2], colour.b, brushAlphaLerpVal);
                p[3] = Blend(p[3], paintColor.a, brushAlphaLerpVal);
            } else if (overrideCustomBrushColor) {
                // Here the brush is a stencil: the colour moves towards paintColor while the alpha
                // is taken straight from the brush.
                p[0] = Blend(p[0], paintColor.r, brushAlphaLerpVal);
                p[1] = Blend(p[1], paintColor.g, brushAlphaLerpVal);
                p[2] = Blend(p[2], paintColor.b, brushAlphaLerpVal);
                p[3] = b.a;
            } else {
                WriteRgba(p, b);
            }
        }
    }
}

// Lays the pattern by canvas position, not by stamp, so overlapping stamps join without a seam. It
// repeats every w pixels both ways, with canvas x choosing the pattern's row and y its column:
// with w = 8, (10, 3) reads pixel 3 + 2 * 8 = 19.
void PixelCanvas::DrawPatternCircle(int x, int y) {
    const RgbaImage& pattern = patternBrush;
    if (pattern.empty()) return;
    const int w = pattern.width;
    const size_t length = pattern.bytes.size();
    ForCircle(x, y, true, [&](uint8_t* p, int px, int py) {
        const long long index = (static_cast<long long>(py % w) + static_cast<long long>(px % w) * w) * 4;
        const size_t from = Wrap(index, length);
        if (from + 4 <= length) std::copy_n(&pattern.bytes[from], 4, p);
    });
}

RegionSwitches PixelCanvas::Switches() const {
    // The values go by position, so their order must match that of RegionSwitches.
    return RegionSwitches{useThreshold, useMaskLayerOnly, getAreaSize, canDrawOnBlack, paintThreshold, paintColor};
}

// One mark byte per pixel; after Resize has emptied the marks this is false until Marks makes
// them.
bool PixelCanvas::MarksMade() const { return lockMaskPixels.size() == pixels.size() / 4; }

Bytes& PixelCanvas::Marks() {
    if (!MarksMade()) {
        AssignFresh(lockMaskPixels, pixels.size() / 4, 0);
        // Fresh marks are all 0, so no rectangle of held marks can still apply.
        marksHeld = {};
    }
    return lockMaskPixels;
}

// Does at most one piece of work per call and returns true if it did, so a caller can spread the
// cost: first the marks, then the mask's runs, then the undo memory. Each piece is wanted only if
// its switch is on.
bool PixelCanvas::PrepareFills() {
    if ((useLockArea || useMaskLayerOnly) && !MarksMade()) {
        Marks();
        return true;
    }
    if (useMaskLayerOnly && maskPixels && !maskRuns.allCut()) {
        FollowMask();
        maskRuns.cutAll();
        return true;
    }
    if (undoEnabled && !undo.Reserved(pixels.size())) {
        undo.Reserve(pixels.size());
        return true;
    }
    return false;
}

void PixelCanvas::FollowMask() {
    // What was found belongs to the outline it was found on, so it is dropped together with the
    // old runs.
    if (maskRuns.follow(maskPixels, texWidth, texHeight)) found.held = false;  // another outline
}

const Bytes& PixelCanvas::Mask() const {
    // The function returns a reference, so a missing mask needs an empty buffer that outlives the
    // call.
    static const Bytes none;
    return maskPixels ? *maskPixels : none;
}

RegionResult PixelCanvas::Run(RegionVariant v, int x, int y) {
    marksHeld = {std::max(marksHeld.x0, 0), std::max(marksHeld.y0, 0), std::min(marksHeld.x1, texWidth),
                 std::min(marksHeld.y1, texHeight)};
    // Must come before RunRegion, which is handed pointers to the runs and to found; otherwise it
    // could read those of an earlier outline.
    FollowMask();
    RegionLayers layers{texWidth, texHeight, pixels, Mask(), Marks(), &marksHeld, &maskRuns, &found};
    const RegionResult r = RunRegion(v, layers, Switches(), x, y);
    changed.add(r.painted);
    return r;
}

RegionResult PixelCanvas::CallFloodFill(int x, int y) { return Run(ChooseFloodFill(Switches()), x, y); }

RegionResult PixelCanvas::CreateAreaLockMask(int x, int y) {
    // Remembered so that AreaReport can search again from the same point.
    initialX = x;
    initialY = y;
    return Run(ChooseLock(Switches()), x, y);
}

RegionResult PixelCanvas::AreaReport() {
    return Run(RegionVariant::LockAreaFillWithThresholdMaskOnlyGetArea, initialX, initialY);
}

bool PixelCanvas::IsMarked(int x, int y) const {
    // Off the canvas, or before any marks exist, nothing counts as marked.
    if (!Inside(x, y) || !MarksMade()) return false;
    return lockMaskPixels[static_cast<size_t>(y) * texWidth + x] == 1;
}

void PixelCanvas::ClearImage(bool updateUndoBuffer) {
    // Grabbed before the pixels are overwritten, or undo would bring back the cleared picture.
    if (undoEnabled && updateUndoBuffer) GrabUndoBufferNow();
    MarkAll();
    // An image of another size would break the match between buffer and canvas, so clearColor is
    // used instead.
    if (usingClearingImage && clearPixels.size() == pixels.size()) {
        pixels = clearPixels;
        return;
    }
    FillRgba(pixels.data(), pixels.size() / 4, clearColor);
}

void PixelCanvas::GrabUndoBufferNow() { undo.Grab(pixels); }

bool PixelCanvas::DoUndo() {
    size_t from = 0, to = 0;
    if (!undoEnabled || !undo.Undo(pixels, from, to)) return false;
    // Whole rows from the first changed byte's to the last's.
    const size_t row = static_cast<size_t>(texWidth) * 4;
    // to is exclusive, hence the - 1: with rows of 400 bytes, 800 to 1200 marks row 2 alone, where
    // 1200 / 400 would add row 3.
    if (to > from && row > 0) Mark(0, static_cast<int>(from / row), texWidth, static_cast<int>((to - 1) / row) + 1);
    return true;
}

}  // namespace ondrel::canvas
