#include "activities/selfesteem/canvas/mask_reader.h"

#include <gtest/gtest.h>

namespace ondrel::canvas {
namespace {

TEST(MaskReader, ErosionClearsOpaquePixelsNearAlmostTransparentOnes) {
    struct Row {
        uint8_t neighbourAlpha;
        int neighbourX, neighbourY;
        bool cleared;
    };
    // The opaque pixel sits at (3, 3) of an opaque 9 x 9 outline.
    for (const Row r : {Row{120, 5, 3, true}, Row{130, 5, 3, false}, Row{120, 6, 3, false}, Row{0, 1, 1, true},
                        Row{0, 1, 0, false}}) {
        RgbaImage mask(9, 9, Rgba{10, 20, 30, 255});
        mask.set(r.neighbourX, r.neighbourY, Rgba{0, 0, 0, r.neighbourAlpha});
        const Bytes out = ReadMaskImage(mask, true, 128);
        const Rgba got = ReadRgba(&out[PixelIndex(9, 3, 3)]);
        EXPECT_EQ(got, r.cleared ? Rgba{} : (Rgba{10, 20, 30, 255}))
            << int(r.neighbourAlpha) << " at " << r.neighbourX << "," << r.neighbourY;
    }
}

TEST(MaskReader, EdgesReadTheNearestPixelAndNoErosionCopiesExactly) {
    RgbaImage mask(6, 1, Rgba{200, 0, 0, 255});
    mask.set(5, 0, Rgba{0, 0, 0, 120});
    const Bytes eroded = ReadMaskImage(mask, true, 128);
    // x 3 and 4 see x 5 within two pixels; the clamped edge repeats x 0 for x 0 and 1.
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(ReadRgba(&eroded[PixelIndex(6, x, 0)]), x >= 3 ? Rgba{} : (Rgba{200, 0, 0, 255})) << x;
    EXPECT_EQ(ReadMaskImage(mask, false, 128), mask.bytes);
    EXPECT_TRUE(ReadMaskImage(RgbaImage{}, true, 128).empty());
}

}  // namespace
}  // namespace ondrel::canvas
