#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(Texture, PixelsReadBackExactlyWithClampedEdges) {
    Texture t(4, 3);
    EXPECT_EQ(t.getPixel(0, 0), Color::clear());
    const Color c = Color::bytes(12, 200, 7, 99);
    t.setPixel(3, 2, c);
    EXPECT_EQ(t.getPixel(3, 2), c);
    EXPECT_EQ(t.getPixel(10, 50), c);  // past the upper-right corner
    t.setPixel(0, 0, Color(2, -1, 0.5f, 1));
    EXPECT_EQ(t.getPixel(-5, -5), Color::bytes(255, 0, 128, 255));
    t.setPixel(4, 0, Color::white());   // outside: ignored
    EXPECT_EQ(t.getPixel(3, 0), Color::clear());
}

TEST(Texture, LoadRawChecksTheSizeAndApplyBumpsTheVersion) {
    Texture t(2, 1);
    std::vector<uint8_t> bytes{255, 0, 0, 255, 0, 0, 255, 255};
    const uint64_t v = t.version();
    ASSERT_TRUE(t.loadRaw(bytes));
    EXPECT_EQ(t.getPixel(1, 0), Color::bytes(0, 0, 255));
    EXPECT_FALSE(t.loadRaw(std::vector<uint8_t>(7, 1)));
    EXPECT_EQ(t.getPixel(0, 0), Color::bytes(255, 0, 0));
    t.apply();
    t.apply();
    EXPECT_GT(t.version(), v);
}

TEST(Texture, BilinearSampleBlendsNeighbours) {
    Texture t(2, 1);
    t.setPixel(0, 0, Color::black());
    t.setPixel(1, 0, Color::white());
    EXPECT_FLOAT_EQ(t.sample(0.5f, 0.5f).r, 0.5f);   // between the two centres
    EXPECT_FLOAT_EQ(t.sample(0.25f, 0.5f).r, 0.f);   // on the first centre
    EXPECT_FLOAT_EQ(t.sample(-3, 7).r, 0.f);         // clamped
    EXPECT_FLOAT_EQ(t.sample(0.375f, 0.5f).g, 0.25f);
}

TEST(Texture, MissingPictureIsNullAndLoggedOnce) {
    Texture::clearCache();
    LogCapture log;
    EXPECT_EQ(Texture::load("images/no/existe.png"), nullptr);
    EXPECT_EQ(Texture::load("images/no/existe.png"), nullptr);
    EXPECT_EQ(log.count("images/no/existe.png"), 1);
}

}  // namespace
}  // namespace engine
