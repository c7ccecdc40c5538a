#include "engine/ui/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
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
            tex->setPixel(x, y, top ? (right ? Color(1, 1, 0) : Color(0, 0, 1)) : (right ? Color(0, 1, 0) : Color(1, 0, 0)));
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

}  // namespace
}  // namespace engine
