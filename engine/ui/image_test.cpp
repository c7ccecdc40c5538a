#include "engine/ui/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/frame_fixture.h"
#include "engine/testing/temp_assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A 4x4 texture, one colour per quadrant (rows bottom-up).
std::shared_ptr<Texture> quadrants() {
    auto tex = std::make_shared<Texture>(4, 4);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            bool right = x >= 2, top = y >= 2;
            tex->setPixel(x, y,
                          top ? (right ? Color(1, 1, 0) : Color(0, 0, 1)) : (right ? Color(0, 1, 0) : Color(1, 0, 0)));
        }
    return tex;
}

struct ImageFixture {
    ImageFixture() {
        Object& root = app.createObject("Canvas");
        root.addComponent<Canvas>().referenceResolution = {160, 120};
        Object& o = app.createObject("Imagen", &root);
        rectOf(o).sizeDelta = {80, 80};
        image = &o.addComponent<Image>();
    }
    App app;
    Image* image;
};

TEST(ImageSprite, ItsNameIsTheLastPartOfThePath) {
    ImageFixture f;
    const std::pair<const char*, const char*> cases[] = {
        {"emociones/caras/Alegria1", "Alegria1"}, {"Tristeza2", "Tristeza2"}, {"", ""}, {"carpeta/", ""}};
    for (auto [path, name] : cases) {
        f.image->sprite = path;
        EXPECT_EQ(f.image->spriteName(), name) << path;
    }
}

// The picture a sprite draws with follows its drawn size, its name and the
// texture cache from frame to frame.
TEST(ImageSprite, ThePictureFollowsTheDrawnSizeTheNameAndTheCache) {
    const int savedW = Screen::width(), savedH = Screen::height();
    Screen::setSize(160, 120);
    TempAssets assets("image-sprites");
    assets.picture("images/a/cara.png", 80, 80);
    assets.picture("images/a/cara@2x.png", 160, 160);
    assets.picture("images/a/otra.png", 40, 40);
    ImageFixture f;
    auto drawn = [&] {
        DrawList list;
        f.image->draw(list, 1);
        return list.commands().empty() ? nullptr : list.commands().back().quad.texture;
    };
    const struct {
        const char* sprite;
        float size;
        int width;
    } cases[] = {{"a/cara", 80, 80}, {"a/cara", 120, 160}, {"a/cara", 80, 80}, {"a/otra", 80, 40}, {"a/cara", 80, 80}};
    for (const auto& c : cases) {
        f.image->sprite = c.sprite;
        rectOf(f.image->object()).sizeDelta = {c.size, c.size};
        auto tex = drawn();
        ASSERT_TRUE(tex) << c.sprite;
        EXPECT_EQ(tex->width(), c.width) << c.sprite << " at " << c.size;
    }
    const auto before = drawn();
    Texture::clearCache();
    EXPECT_NE(drawn(), before);  // loaded again, not the one the cache let go
    Screen::setSize(savedW, savedH);
}

// A picture is held while its image is on screen or within a screen of it
// (the next page of a strip, so a page turn finds it ready); further off,
// the image draws nothing and leaves the picture to the cache.
TEST(ImageSprite, APictureFarOffScreenIsLetGoAndComesBackWhenNear) {
    const int savedW = Screen::width(), savedH = Screen::height();
    Screen::setSize(160, 120);
    TempAssets assets("image-far");
    assets.picture("images/a/cara.png", 80, 80);
    ImageFixture f;
    f.image->sprite = "a/cara";
    const size_t bytes = 80 * 80 * 4;
    const struct {
        float screensRight, screensUp;
        bool held;
    } cases[] = {{0, 0, true},   {1, 0, true},  {-1, 0, true},  {0, 1, true},    {2, 0, false}, {0, 0, true},
                 {-2, 0, false}, {0, 2, false}, {0, -2, false}, {1.5f, 0, true}, {3, 3, false}};
    for (const auto& c : cases) {
        rectOf(f.image->object()).anchoredPosition = {c.screensRight * 160, c.screensUp * 120};
        DrawList list;
        f.image->draw(list, 1);
        const bool drawn = !list.commands().empty() && list.commands().back().quad.texture;
        list.clear();
        EXPECT_EQ(drawn, c.held) << c.screensRight << ", " << c.screensUp;
        EXPECT_EQ(Texture::unusedCacheBytes(), c.held ? 0 : bytes) << c.screensRight << ", " << c.screensUp;
    }
    Screen::setSize(savedW, savedH);
}

TEST(ImageTexture, ARunTimeTextureIsShownInsteadOfTheSpriteAndKeepsTheRadialFill) {
    const int savedW = Screen::width(), savedH = Screen::height();
    Screen::setSize(160, 120);
    ImageFixture f;
    auto tex = quadrants();
    f.image->texture = tex;
    f.image->sprite = "no/existe";  // the texture wins: no placeholder

    DrawList simple;
    f.image->draw(simple, 1);
    ASSERT_EQ(simple.commands().size(), 1u);
    EXPECT_EQ(simple.commands()[0].quad.texture, tex);
    EXPECT_EQ(simple.commands()[0].quad.uvMax, (Vec2{1, 1}));

    f.image->type = Image::Type::Filled;
    f.image->fillAmount = 0.25f;
    DrawList filled;
    f.image->draw(filled, 1);
    ASSERT_EQ(filled.commands().size(), 1u);
    const DrawPolygon& p = filled.commands()[0].polygon;
    EXPECT_EQ(p.texture, tex);
    ASSERT_EQ(p.uvs.size(), p.points.size());
    Rect r = f.image->rect().rect();
    Vec2 origin = f.image->rect().localToScreen().apply({r.x, r.y});
    for (size_t i = 0; i < p.points.size(); ++i) {  // each point samples the texture where it lies
        EXPECT_FLOAT_EQ(p.uvs[i].x, (p.points[i].x - origin.x) / r.w);
        EXPECT_FLOAT_EQ(p.uvs[i].y, (p.points[i].y - origin.y) / r.h);
    }
    Screen::setSize(savedW, savedH);
}

TEST(ImageTexture, ThreeQuartersFilledFromTheTopShowTheTextureUprightAndLeaveTheLastQuarterEmpty) {
    const int savedW = Screen::width(), savedH = Screen::height();
    auto renderer = Renderer::openOffscreen(160, 120);
    ASSERT_NE(renderer, nullptr);
    ImageFixture f;
    testing::drawScene(f.app);
    f.image->texture = quadrants();
    f.image->type = Image::Type::Filled;
    f.image->fillAmount = 0.75f;
    renderer->renderFrame(f.app);
    auto file = std::filesystem::temp_directory_path() / ("ondrel-image-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer->saveScreenshot(file.string()));

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto at = [&](int x, int yUp) {
        auto* px = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - yUp) * s->pitch + x * 4;
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    // The image spans 40..120 x 20..100; quadrant centres 20 px from its centre (80, 60).
    EXPECT_EQ(at(100, 80), (std::array<int, 3>{255, 255, 0}));  // upper right: the texture's upper right
    EXPECT_EQ(at(100, 40), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(at(60, 40), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(60, 80), (std::array<int, 3>{0, 0, 0}));  // the last quarter is not filled
    SDL_FreeSurface(s);
    std::filesystem::remove(file);
    renderer.reset();
    Screen::setSize(savedW, savedH);
}

// A pie's slices (radial fills from the top, clockwise) at the diameters a
// chart gave them where a corner of the fan, on the picture's edge, rounded
// a hair past it: SDL drew nothing of such a slice. 0.9 of the plot's side,
// as the pie chart sizes them; the shares are the month history's diary.
TEST(ImageRadialFill, EachSlicePaintsAtTheDiametersWhereItsCornersRoundedPastThePicture) {
    const int savedW = Screen::width(), savedH = Screen::height();
    constexpr int kSide = 300;
    auto renderer = Renderer::openOffscreen(kSide, kSide);
    ASSERT_NE(renderer, nullptr);
    App app;
    testing::drawScene(app);
    Object& root = app.createObject("Canvas");
    root.addComponent<Canvas>().referenceResolution = {kSide, kSide};
    Image& slice = app.createObject("Rebanada", &root).addComponent<Image>();
    slice.texture = std::make_shared<Texture>(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
    slice.type = Image::Type::Filled;
    slice.fillMethod = Image::FillMethod::Radial360;
    slice.fillOrigin = Image::Origin360::Top;
    slice.fillClockwise = true;
    slice.color = Color(1, 0, 0);
    const float plots[] = {203, 229, 238, 254, 258, 259, 268, 269};  // each lost one slice or all four
    const float shares[] = {22, 8, 7, 9};
    for (float plot : plots)
        for (float share : shares) {
            const float d = 0.9f * plot, fill = share / 46;
            rectOf(slice.object()).sizeDelta = {d, d};
            slice.fillAmount = fill;
            renderer->renderFrame(app);
            // Halfway out along the middle of the slice.
            const float a = fill * 3.14159265f;
            const Vec2 at{kSide / 2 + d / 4 * std::sin(a), kSide / 2 + d / 4 * std::cos(a)};
            const auto shown = renderer->readPixels({std::floor(at.x), std::floor(at.y), 1, 1});
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->getPixel(0, 0), Color(1, 0, 0)) << "diameter " << d << ", fill " << fill;
        }
    renderer.reset();
    Screen::setSize(savedW, savedH);
}

// The picture's screen box from its draw command.
Rect boundsOf(const DrawQuad& q) {
    float x0 = q.corners[0].x, y0 = q.corners[0].y, x1 = x0, y1 = y0;
    for (const Vec2& c : q.corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float overlap(Rect a, Rect b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

TEST(ImageOutline, OnItFramesThePictureUnderneathWithoutCoveringItAndFadesWithIt) {
    const int savedW = Screen::width(), savedH = Screen::height();
    Screen::setSize(160, 120);
    ImageFixture f;
    f.image->texture = quadrants();
    f.image->outlineColor = Color(0, 1, 1);
    f.image->outlineWidth = 5;
    struct Case {
        bool on;
        float alpha;
        size_t bands;
    };
    for (Case k : {Case{false, 1, 0}, Case{true, 1, 4}, Case{true, 0.5f, 4}, Case{false, 1, 0}}) {
        f.image->outline = k.on;
        DrawList list;
        f.image->draw(list, k.alpha);
        ASSERT_EQ(list.commands().size(), k.bands + 1) << k.on;
        const DrawQuad& picture = list.commands().back().quad;
        EXPECT_EQ(picture.texture, f.image->texture);  // drawn last, over its outline
        const Rect p = boundsOf(picture);
        float x0 = p.x, y0 = p.y, x1 = p.x + p.w, y1 = p.y + p.h, area = 0;
        for (size_t i = 0; i < k.bands; ++i) {
            const DrawQuad& band = list.commands()[i].quad;
            EXPECT_EQ(band.texture, nullptr);
            EXPECT_EQ(band.color, Color(0, 1, 1, k.alpha));
            const Rect b = boundsOf(band);
            EXPECT_FLOAT_EQ(overlap(b, p), 0);
            for (size_t j = 0; j < i; ++j) EXPECT_FLOAT_EQ(overlap(b, boundsOf(list.commands()[j].quad)), 0);
            x0 = std::min(x0, b.x), y0 = std::min(y0, b.y), x1 = std::max(x1, b.x + b.w), y1 = std::max(y1, b.y + b.h);
            area += b.w * b.h;
        }
        if (k.bands == 0) continue;
        // The bands tile the ring between the picture and its box grown by 5.
        EXPECT_FLOAT_EQ(x0, p.x - 5);
        EXPECT_FLOAT_EQ(y0, p.y - 5);
        EXPECT_FLOAT_EQ(x1, p.x + p.w + 5);
        EXPECT_FLOAT_EQ(y1, p.y + p.h + 5);
        EXPECT_FLOAT_EQ(area, (p.w + 10) * (p.h + 10) - p.w * p.h);
    }
    Screen::setSize(savedW, savedH);
}

}  // namespace
}  // namespace engine
