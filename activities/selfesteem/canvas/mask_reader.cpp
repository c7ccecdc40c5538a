/*
 * Copies the outline and, if asked, clears visible pixels close to nearly transparent ones; the
 * tests read the source while the writes go to the copy, so a cleared pixel cannot erode its
 * neighbours in turn.
 */
#include "activities/selfesteem/canvas/mask_reader.h"

#include <algorithm>

namespace ondrel::canvas {
namespace {

bool NearTransparent(const RgbaImage& mask, int x, int y, int minAlpha) {
    // i / 5 is the column and i % 5 the row of the square: i = 7 reads (x - 1, y).
    for (int i = 0; i < 25; ++i) {
        const int sx = std::clamp(x - 2 + i / 5, 0, mask.width - 1);
        const int sy = std::clamp(y - 2 + i % 5, 0, mask.height - 1);
        if (mask.bytes[PixelIndex(mask.width, sx, sy) + 3] < minAlpha) return true;
    }
    return false;
}

}  // namespace

Bytes ReadMaskImage(const RgbaImage& mask, bool smoothenMaskEdges, uint8_t paintThreshold) {
    if (mask.empty()) return {};
    Bytes out = mask.bytes;
    if (!smoothenMaskEdges) return out;
    // A threshold of 255 gives 0, which no alpha is below, so nothing is cleared.
    const int minAlpha = 255 - paintThreshold;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const size_t i = PixelIndex(mask.width, x, y);
            if (mask.bytes[i + 3] > 0 && NearTransparent(mask, x, y, minAlpha)) WriteRgba(&out[i], Rgba{});
        }
    }
    return out;
}

}  // namespace ondrel::canvas
