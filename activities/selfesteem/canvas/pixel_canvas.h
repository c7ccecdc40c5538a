#pragma once
// The painting canvas's pixels and what paints them: round brush stamps,
// joining lines, erasers, custom brush and pattern stamps, flood fills and
// area locks, clearing and undo. No engine types: the canvas component
// turns taps into calls on this.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "activities/selfesteem/canvas/region_fill.h"
#include "activities/selfesteem/canvas/rgba.h"
#include "activities/selfesteem/canvas/undo_stack.h"

namespace ondrel::canvas {

struct Vec2f {
    float x = 0, y = 0;
    friend bool operator==(const Vec2f&, const Vec2f&) = default;
};

class PixelCanvas {
public:
    static constexpr int kMinBrushSize = 1;
    static constexpr int kMaxBrushSize = 999;

    Rgba paintColor{255, 0, 0, 255};
    Rgba clearColor{255, 255, 255, 255};
    bool useLockArea = false;
    bool useAdditiveColors = false;
    bool hiQualityBrush = false;
    bool useThreshold = false;
    bool useMaskLayerOnly = false;
    bool getAreaSize = false;
    bool canDrawOnBlack = true;
    uint8_t paintThreshold = 128;
    float brushAlphaStrength = 0.01f;
    bool overrideCustomBrushColor = false;
    bool useCustomBrushAlpha = true;
    bool undoEnabled = false;

    int brushSize = 24;
    int brushSizeDiv4 = 6;
    float brushAlphaStrengthVal = 0.01f;
    float alphaLerpVal = 0.1f;
    float brushAlphaLerpVal = 0.1f;

    int texWidth = 0, texHeight = 0;
    Bytes pixels;  // the painting
    // The outline, null without one; shared, as outlines are read-only and
    // large (the canvas may hold the outline texture's own bytes).
    std::shared_ptr<const Bytes> maskPixels;
    Bytes clearPixels;  // the clearing image, empty without one
    // Region marks, one byte per pixel: empty until a fill or a lock needs
    // them (Marks), so a canvas only painted with the brush never holds them.
    Bytes lockMaskPixels;
    // The rectangle that holds every mark set, so that a search clears only
    // it; the whole canvas unless Resize or a search set it. Code that sets
    // marks by hand widens it.
    PixelRect marksHeld{0, 0, 1 << 30, 1 << 30};
    // The outline's rows as runs, for the searches over it, and what the
    // last lock over it found (RegionLayers::found).
    MaskRuns maskRuns;
    FoundRegion found;
    bool usingClearingImage = false;
    RgbaImage customBrush;   // customBrushBytes, customBrushWidth x customBrushHeight
    RgbaImage patternBrush;  // patternBrushBytes, customPatternWidth x customPatternHeight
    UndoStack undo;
    int initialX = 0, initialY = 0;
    // Where the painting operations have written since the last TakeChanged.
    PixelRect changed;

    // A new painting of this size (at least 1 x 1) all in `fill`
    // (transparent black unless told), its marks not made yet.
    void Resize(int width, int height, Rgba fill = Rgba{0, 0, 0, 0});

    void SetBrushSize(int newSize);
    void SetPaintColor(Rgba c);
    void SetBrushAlphaStrength(float strength) { brushAlphaStrengthVal = 255.0f / strength; }
    // The brush values that follow from the size and the colour.
    void UpdateBrushValues();

    void DrawCircle(int x, int y);
    void DrawPoint(int x, int y);
    void DrawPoint(size_t byteIndex);
    void DrawLine(int x0, int y0, int x1, int y1);
    void DrawLine(Vec2f start, Vec2f end);
    void DrawLineWithBrush(Vec2f start, Vec2f end);
    void DrawLineWithPattern(Vec2f start, Vec2f end);
    void EraseWithImage(int x, int y);
    void EraseWithImageLine(Vec2f start, Vec2f end);
    void EraseWithBackgroundColor(int x, int y);
    void EraseWithBackgroundColorLine(Vec2f start, Vec2f end);

    // Custom brush and pattern; an empty image stamps nothing.
    void ReadCurrentCustomBrush(const RgbaImage& brush) { customBrush = brush; }
    void ReadCurrentCustomPattern(const RgbaImage& pattern) { patternBrush = pattern; }
    void DrawCustomBrush(int x, int y);
    void DrawPatternCircle(int x, int y);

    // The outline's bytes; empty without one.
    const Bytes& Mask() const;
    // The region marks, made all clear when first asked for.
    Bytes& Marks();
    bool MarksMade() const;
    // One step of what a first fill or lock would otherwise do itself,
    // done ahead, while the screen has time: the marks made, the outline
    // cut into runs, the undo snapshot's memory. False when nothing was
    // left to do. A step costs about a millisecond at 1024 x 1024.
    bool PrepareFills();
    RegionSwitches Switches() const;
    RegionResult CallFloodFill(int x, int y);
    RegionResult CreateAreaLockMask(int x, int y);
    // The counting lock at the lock's seed, whatever useThreshold says.
    RegionResult AreaReport();
    bool IsMarked(int x, int y) const;

    void ClearImage(bool updateUndoBuffer);
    void GrabUndoBufferNow();
    // Restores the newest snapshot; false when undo is off or there is none.
    bool DoUndo();
    // The rectangle written since the last call, and a fresh start.
    PixelRect TakeChanged();

private:
    template <class Paint>
    void ForCircle(int x, int y, bool obeyLock, Paint paint);
    void StampCircle(int x, int y, Rgba colour);
    RegionResult Run(RegionVariant v, int x, int y);
    // The runs follow the outline; what a lock found goes with another.
    void FollowMask();
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < texWidth && y < texHeight; }
    // Adds [x0, x1) x [y0, y1), clipped to the canvas, to `changed`.
    void Mark(int x0, int y0, int x1, int y1);
    void MarkAll() { Mark(0, 0, texWidth, texHeight); }
};

}  // namespace ondrel::canvas
