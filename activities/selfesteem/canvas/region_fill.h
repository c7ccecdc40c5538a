#pragma once
// Flood fills and area locks: one search for the connected region (4
// neighbours) around a seed pixel, over the painting or over the outline,
// with exact or tolerant colour tests. Fills paint the region in the paint
// colour; locks and all fills but the plain one mark it (one byte per
// pixel, 1 = in the region); the counting lock also measures it.
//
// The seed never joins on its own: it belongs to the region only when one
// of its four neighbours passes the test too, so a lone seed pixel is left
// alone.
#include <cstdint>
#include <string_view>

#include "activities/selfesteem/canvas/rgba.h"

namespace ondrel::canvas {

enum class RegionVariant {
    FloodFill,
    FloodFillWithTreshold,
    FloodFillMaskOnly,
    FloodFillMaskOnlyWithThreshold,
    LockAreaFill,
    LockAreaFillMaskOnly,
    LockMaskFillWithThreshold,
    LockAreaFillWithThresholdMaskOnly,
    LockAreaFillWithThresholdMaskOnlyGetArea,
};
std::string_view VariantName(RegionVariant v);

struct RegionSwitches {
    bool useThreshold = false;
    bool useMaskLayerOnly = false;
    bool getAreaSize = false;
    bool canDrawOnBlack = true;
    uint8_t paintThreshold = 128;
    Rgba paintColor{255, 0, 0, 255};
};

RegionVariant ChooseFloodFill(const RegionSwitches& s);
// The lock chosen by the switches; the counting lock is chosen with its
// report off.
RegionVariant ChooseLock(const RegionSwitches& s);

// The layers a search reads and writes. marks holds width * height bytes;
// it is cleared (not reallocated) by every variant that marks: all of it,
// or, given `marked` (the rectangle that holds every mark set), only that
// rectangle, which is then set to the new region's.
struct RegionLayers {
    int width = 0, height = 0;
    Bytes& pixels;
    const Bytes& mask;
    Bytes& marks;
    PixelRect* marked = nullptr;
};

struct RegionResult {
    bool ran = false;          // false: the guard held or the seed was unusable
    int fullArea = 0;          // counting lock: pixels of the region
    int filledArea = 0;        // counting lock: of these, painted in the paint colour's RGB
    int seedX = 0, seedY = 0;  // the seed as used (lowered to the last column or row)
    PixelRect painted;         // holds every pixel painted; empty when none was
};

// Seeds past the last column or row (a texture coordinate of exactly 1) are
// lowered to it; negative seeds, an empty source layer or a mark buffer of
// the wrong size make the call do nothing.
RegionResult RunRegion(RegionVariant v, RegionLayers layers, const RegionSwitches& s, int x, int y);

// filledArea / fullArea * 100; 0 for an empty region.
float PercentageFilled(int fullArea, int filledArea);

}  // namespace ondrel::canvas
