#include "activities/selfesteem/canvas/rgba.h"

#include <gtest/gtest.h>

namespace ondrel::canvas {
namespace {

// The doubling copies must end exactly at the last pixel, whatever the count.
TEST(FillRgba, EveryPixelAndNotOneByteMore) {
    const Rgba c{12, 34, 56, 78};
    for (size_t count : {1u, 2u, 3u, 5u, 8u, 1000u, 1024u * 1024u}) {
        SCOPED_TRACE(count);
        Bytes b(count * 4 + 4, 9);
        FillRgba(b.data(), count, c);
        size_t wrong = 0;
        for (size_t i = 0; i < count; ++i) wrong += !(ReadRgba(&b[i * 4]) == c);
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(ReadRgba(&b[count * 4]), (Rgba{9, 9, 9, 9}));
    }
}

}  // namespace
}  // namespace ondrel::canvas
