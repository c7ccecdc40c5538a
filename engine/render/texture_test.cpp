#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/testing/temp_assets.h"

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
    t.setPixel(4, 0, Color::white());  // outside: ignored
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

// What a renderer that sent a version must send now.
TEST(Texture, ChangedSinceJoinsTheRegionsMarkedAndApplyMeansEverything) {
    Texture t(100, 50);
    const uint64_t sent = t.version();
    t.applyRegion(10, 10, 5, 5);
    const uint64_t middle = t.version();
    t.applyRegion(90, 40, 20, 20);  // clipped to 10 x 10
    auto r = t.changedSince(sent);
    ASSERT_TRUE(r);
    EXPECT_EQ((std::array{r->x, r->y, r->w, r->h}), (std::array{10, 10, 90, 40}));
    r = t.changedSince(middle);
    ASSERT_TRUE(r);
    EXPECT_EQ((std::array{r->x, r->y, r->w, r->h}), (std::array{90, 40, 10, 10}));
    r = t.changedSince(t.version());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->w * r->h, 0);  // nothing to send
    t.apply();
    EXPECT_FALSE(t.changedSince(middle));
    const uint64_t afterApply = t.version();
    for (int i = 0; i < 20; ++i) t.applyRegion(i, 0, 1, 1);
    EXPECT_FALSE(t.changedSince(afterApply));  // too far behind: everything
    EXPECT_TRUE(t.changedSince(t.version() - 3));
}

TEST(Texture, BilinearSampleBlendsNeighbours) {
    Texture t(2, 1);
    t.setPixel(0, 0, Color::black());
    t.setPixel(1, 0, Color::white());
    EXPECT_FLOAT_EQ(t.sample(0.5f, 0.5f).r, 0.5f);  // between the two centres
    EXPECT_FLOAT_EQ(t.sample(0.25f, 0.5f).r, 0.f);  // on the first centre
    EXPECT_FLOAT_EQ(t.sample(-3, 7).r, 0.f);        // clamped
    EXPECT_FLOAT_EQ(t.sample(0.375f, 0.5f).g, 0.25f);
}

TEST(Texture, MissingPictureIsNullAndLoggedOnce) {
    Texture::clearCache();
    LogCapture log;
    EXPECT_EQ(Texture::load("images/no/existe.png"), nullptr);
    EXPECT_EQ(Texture::load("images/no/existe.png"), nullptr);
    EXPECT_EQ(log.count("images/no/existe.png"), 1);
}

// A picture drawn larger than it was rendered takes its twice-as-large
// version when there is one; a missing one is no error.
// The pixels SDL's own conversion to RGBA gives the file, rows bottom-up.
std::vector<uint8_t> convertedBySdl(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    std::vector<uint8_t> out;
    if (rgba) {
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        out.resize(row * static_cast<size_t>(rgba->h));
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&out[static_cast<size_t>(rgba->h - 1 - y) * row],
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row);
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return out;
}

// Palette pictures are read through their colours: the same pixels as a
// whole conversion, with a clear entry whose colour an opaque one shares
// (the outlines' black), a translucent entry, odd sizes, and runs of one
// colour shorter and longer than eight pixels.
TEST(Texture, PalettePicturesReadAsSdlConvertsThem) {
    TempFolder dir("paleta");
    const std::vector<std::vector<SDL_Color>> palettes = {
        {{0, 0, 0, 0}, {0, 0, 0, 255}},
        {{255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 255}, {30, 200, 90, 255}},
        {{0, 0, 0, 0}, {200, 10, 10, 128}, {0, 0, 0, 255}},
        {{10, 20, 30, 255}, {40, 50, 60, 255}},
    };
    for (size_t k = 0; k < palettes.size(); ++k) {
        const int w = 7 + static_cast<int>(k) * 6, h = 5 + static_cast<int>(k);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
        ASSERT_NE(s, nullptr);
        const auto& colours = palettes[k];
        SDL_SetPaletteColors(s->format->palette, colours.data(), 0, static_cast<int>(colours.size()));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<uint8_t*>(s->pixels)[y * s->pitch + x] = static_cast<uint8_t>(
                    (x * 3 + y) / (y % 4 * 12 + 1) % colours.size());
        const std::string file = (dir.path() / ("p" + std::to_string(k) + ".png")).string();
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        const auto tex = Texture::loadFile(file);
        ASSERT_TRUE(tex) << k;
        EXPECT_EQ(tex->width(), w);
        EXPECT_TRUE(tex->pixels() == convertedBySdl(file)) << "palette " << k;
    }
}

// A four-channel picture of odd size and distinct pixels: its rows land
// bottom row first, as SDL's conversion gives them.
TEST(Texture, RgbaPicturesReadAsSdlConvertsThem) {
    TempFolder dir("rgba");
    const int w = 5, h = 3;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x)
            static_cast<uint8_t*>(s->pixels)[y * s->pitch + x] = static_cast<uint8_t>(y * 60 + x);
    const std::string file = (dir.path() / "rgba.png").string();
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    const auto tex = Texture::loadFile(file);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->getPixel(0, 0), Color::bytes(120, 121, 122, 123));  // the file's last row
    EXPECT_TRUE(tex->pixels() == convertedBySdl(file));
}

// Pixels handed over whole are taken only when they fill the size given.
TEST(Texture, GivenPixelsMustFillTheSize) {
    const Texture given(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(given.width(), 2);
    EXPECT_EQ(given.getPixel(1, 0), Color::bytes(5, 6, 7, 8));
    for (const auto& [w, h, bytes] : {std::tuple{2, 1, 7}, std::tuple{2, 2, 8}, std::tuple{0, 2, 0}}) {
        const Texture wrong(w, h, std::vector<uint8_t>(static_cast<size_t>(bytes), 9));
        EXPECT_EQ(wrong.width() * wrong.height(), 1) << w << "x" << h;
        EXPECT_EQ(wrong.getPixel(0, 0), Color::clear());
    }
}

// A picture shown from pixels someone else keeps reads and writes them,
// never a copy; pixels of another size read as clear; let go, it keeps
// what it showed and the keeper's bytes are gone.
TEST(Texture, ABorrowingPictureShowsItsKeepersPixelsAndKeepsThemWhenLetGo) {
    std::vector<uint8_t> kept(2 * 1 * 4, 7);
    auto t = Texture::borrowing(2, 1, &kept);
    EXPECT_EQ(t->pixelsToCopy().data(), kept.data());
    t->setPixel(1, 0, Color::bytes(1, 2, 3, 4));
    EXPECT_EQ(kept[4], 1);
    kept.resize(12);
    EXPECT_EQ(t->pixelsToCopy(), std::vector<uint8_t>(8, 0));
    kept.resize(8);
    t->stopBorrowing();
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(t->getPixel(1, 0), Color::bytes(1, 2, 3, 4));
    EXPECT_EQ(t->getPixel(0, 0), Color::bytes(7, 7, 7, 7));
}

TEST(Texture, SpritesTakeTheirLargeVersionWhenDrawnLarger) {
    TempAssets assets("sprites");
    assets.picture("images/a/cara.png", 100, 100);
    assets.picture("images/a/cara@2x.png", 200, 200);
    assets.picture("images/a/sola.png", 100, 50);
    LogCapture log;
    const struct {
        const char* sprite;
        Vec2 box;
        bool keepAspect;
        int width;
    } cases[] = {
        {"a/cara", {300, 300}, true, 200},  // first, before the plain one is loaded: its size from the file
        {"a/cara", {100, 100}, false, 100}, {"a/cara", {108, 60}, false, 100},  // within a tenth
        {"a/cara", {150, 60}, false, 200},                                      // stretched wider
        {"a/cara", {150, 60}, true, 100},                                       // fitted: drawn 60 high
        {"a/sola", {400, 200}, false, 100},                                     // no large version
    };
    for (const auto& c : cases) {
        auto tex = Texture::loadSprite(c.sprite, c.box, c.keepAspect);
        ASSERT_TRUE(tex) << c.sprite;
        EXPECT_EQ(tex->width(), c.width) << c.sprite << " in " << c.box.x << "x" << c.box.y;
    }
    EXPECT_EQ(log.count("Picture missing"), 0);
    EXPECT_EQ(Texture::loadSprite("a/ninguna", {10, 10}, false), nullptr);
    EXPECT_EQ(log.count("Picture missing"), 1);
}

// A picture from its file is read when its pixels are first needed, lets
// them go and reads them again the same; one whose pixels were read or
// written keeps them, as does one made by code; a file gone meanwhile
// gives clear pixels and a line.
TEST(Texture, APictureFromAFileLetsItsPixelsGoAndReadsThemAgain) {
    TempAssets assets("soltar");
    assets.picture("images/a/cara.png", 30, 20);
    assets.picture("images/a/ida.png", 6, 4);
    auto tex = Texture::load("images/a/cara.png");
    ASSERT_TRUE(tex);
    EXPECT_FALSE(tex->pixelsHeld());
    EXPECT_EQ(tex->height(), 20);
    const std::vector<uint8_t> read = tex->pixelsToCopy();
    EXPECT_EQ(read, convertedBySdl((Paths::current().assets / "images/a/cara.png").string()));
    const uint64_t version = tex->version();
    ASSERT_TRUE(tex->letGoPixels());
    EXPECT_FALSE(tex->pixelsHeld());
    EXPECT_EQ(tex->width(), 30);
    EXPECT_TRUE(tex->pixelsToCopy() == read);
    EXPECT_EQ(tex->version(), version);
    EXPECT_TRUE(tex->letGoPixels());
    EXPECT_EQ(tex->getPixel(3, 4), Color::bytes(read[(4 * 30 + 3) * 4], read[(4 * 30 + 3) * 4 + 1],
                                                read[(4 * 30 + 3) * 4 + 2], read[(4 * 30 + 3) * 4 + 3]));
    EXPECT_FALSE(tex->letGoPixels());  // read: kept from now on
    EXPECT_TRUE(tex->pixelsHeld());

    Texture made(4, 4);
    EXPECT_FALSE(made.letGoPixels());

    auto gone = Texture::load("images/a/ida.png");
    ASSERT_TRUE(gone && !gone->pixelsHeld());
    std::filesystem::remove(Paths::current().assets / "images/a/ida.png");
    LogCapture log;
    EXPECT_TRUE(gone->pixelsToCopy() == std::vector<uint8_t>(6 * 4 * 4, 0));
    EXPECT_EQ(log.count("Picture unreadable"), 1);
}

// The pictures of screens left are let go past the cache's limit, the
// least recently asked for first; one a screen still shows stays the same.
TEST(Texture, PicturesNothingHoldsAreKeptOnlyUpToTheLimit) {
    TempAssets assets("kept");
    const int count = static_cast<int>(Texture::kUnusedCacheBytes / (1024 * 1024 * 4)) + 3;
    for (int i = 0; i < count; ++i) assets.picture("images/p" + std::to_string(i) + ".png", 1024, 1024);
    const auto shown = Texture::load("images/p0.png");
    for (int i = 1; i < count; ++i) ASSERT_TRUE(Texture::load("images/p" + std::to_string(i) + ".png"));
    EXPECT_LE(Texture::unusedCacheBytes(), Texture::kUnusedCacheBytes);
    EXPECT_GE(Texture::unusedCacheBytes(), Texture::kUnusedCacheBytes - (4u << 20));
    EXPECT_EQ(Texture::load("images/p0.png"), shown);
}

}  // namespace
}  // namespace engine
