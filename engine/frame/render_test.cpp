#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/frame/frame_builder.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/paths.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgba& c) {
    return o << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// A PNG read back, addressed with y up like the draw list.
class Png {
public:
    explicit Png(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded) s_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        if (loaded) SDL_FreeSurface(loaded);
    }
    ~Png() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool ok() const { return s_ != nullptr; }
    int width() const { return s_->w; }
    Rgba at(int x, int yUp) const {
        auto* p = static_cast<const uint8_t*>(s_->pixels) + (s_->h - 1 - yUp) * s_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* s_ = nullptr;
};

DrawQuad quadAt(Rect r, Color c) {
    DrawQuad q;
    q.corners[0] = {r.x, r.y};
    q.corners[1] = {r.x, r.y + r.h};
    q.corners[2] = {r.x + r.w, r.y + r.h};
    q.corners[3] = {r.x + r.w, r.y};
    q.color = c;
    return q;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedW_ = Screen::width();
        savedH_ = Screen::height();
        savedPaths_ = Paths::current();
        dir_ = fs::temp_directory_path() / ("ondrel-render-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "images" / "prueba");
        Paths p = savedPaths_;
        p.assets = dir_;
        Paths::set(p);
        Texture::clearCache();
        renderer_ = Renderer::openOffscreen(160, 120);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        renderer_.reset();
        Texture::clearCache();
        Paths::set(savedPaths_);
        Screen::setSize(savedW_, savedH_);
        fs::remove_all(dir_);
    }
    Png shot() {
        fs::path file = dir_ / "shot.png";
        EXPECT_TRUE(renderer_->saveScreenshot(file.string()));
        return Png(file);
    }
    // A UI object filling the middle of a screen canvas whose scale is 1.
    Object& uiObject(App& app, Vec2 size) {
        Object& root = app.createObject("Canvas");
        root.addComponent<Canvas>().referenceResolution = {160, 120};
        Object& o = app.createObject("Item", &root);
        rectOf(o).sizeDelta = size;
        return o;
    }

    std::unique_ptr<Renderer> renderer_;
    fs::path dir_;

private:
    int savedW_ = 0, savedH_ = 0;
    Paths savedPaths_;
};

TEST_F(RenderTest, OffscreenQuadIsSavedInThePng) {
    EXPECT_EQ(Screen::width(), 160);
    DrawList list;
    list.quad(quadAt({10, 10, 20, 20}, Color(1, 0, 0)));
    renderer_->execute(list);
    renderer_->present();
    Png png = shot();
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 160);
    EXPECT_EQ(png.at(20, 20), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(png.at(5, 5), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(png.at(20, 100), (Rgba{0, 0, 0, 255}));  // y is up: nothing near the top
}

TEST_F(RenderTest, TexturesClipsRoundedCornersAndText) {
    auto tex = std::make_shared<Texture>(4, 4);  // bottom half blue, top half green
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) tex->setPixel(x, y, y < 2 ? Color(0, 0, 1) : Color(0, 1, 0));
    DrawList list;
    DrawQuad tq = quadAt({0, 0, 40, 40}, Color::white());
    tq.texture = tex;
    list.quad(tq);
    list.pushClip({100, 0, 20, 120});
    list.quad(quadAt({60, 50, 100, 20}, Color(1, 1, 0)));  // only 100..120 shows
    list.popClip();
    DrawQuad round = quadAt({60, 80, 40, 40}, Color(1, 0, 1));
    round.cornerRadius = 15;
    list.quad(round);
    DrawText t;
    t.text = "Hola";
    t.baselineLeft = {0, 60};
    t.fontSize = 20;
    t.color = Color(1, 1, 1);
    list.text(t);
    renderer_->execute(list);
    Png png = shot();
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.at(20, 5), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(png.at(20, 35), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(png.at(80, 60), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(png.at(110, 60), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(png.at(80, 100), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(png.at(61, 81), (Rgba{0, 0, 0, 255}));  // the corner is cut
    int lit = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 60; y < 80; ++y) lit += png.at(x, y).r > 128;
    EXPECT_GT(lit, 20);
    EXPECT_EQ(renderer_->cachedTextCount(), 1u);
}

// A region marked sends only its pixels; apply() sends them all.
// A label popping in is drawn at every size it passes, one paint each: the
// fonts and rendered texts stay within their limits, and the text still
// shows once the fonts it used first were closed.
TEST_F(RenderTest, TextDrawnAtManySizesKeepsFewFontsOpen) {
    Font::clearCache();
    auto paint = [&](int size) {
        DrawList list;
        DrawText t;
        t.text = "Hola";
        t.baselineLeft = {0, 60};
        t.fontSize = size;
        t.color = Color(1, 1, 1);
        list.text(t);
        renderer_->execute(list);
    };
    for (int size = 8; size < 200; ++size) {
        paint(size);
        ASSERT_LE(Font::openCount(), Font::kKeptFonts) << size;
    }
    EXPECT_LE(renderer_->cachedTextCount(), Renderer::kTextCacheSize);
    paint(20);
    Png png = shot();
    ASSERT_TRUE(png.ok());
    int lit = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 60; y < 80; ++y) lit += png.at(x, y).r > 128;
    EXPECT_GT(lit, 20);
}

// Once a label has popped in, only the fonts the frame draws with and a few
// spares stay open: a panel opening under the brush held 24 fonts (3.5 MiB).
// A frame drawing more sizes than that keeps every one of its own fonts.
TEST_F(RenderTest, AFontStaysOpenWhileItsFrameDrawsWithIt) {
    Font::clearCache();
    auto paint = [&](const std::vector<std::pair<int, bool>>& sizes) {
        DrawList list;
        for (const auto& [size, bold] : sizes) {
            DrawText t;
            t.text = "Tamaño";
            t.baselineLeft = {0, 60};
            t.fontSize = size;
            t.bold = bold;
            t.color = Color(1, 1, 1);
            list.text(t);
        }
        renderer_->execute(list);
    };
    for (int size = 1; size <= 42; ++size) {
        paint({{20, false}, {24, true}, {size, false}});
        ASSERT_LE(Font::openCount(), 3 + Renderer::kSpareFonts) << size;
    }
    std::vector<std::pair<int, bool>> many;
    for (int size = 50; size < 90; ++size) many.push_back({size, size % 2 == 0});
    paint(many);
    const Font* first = Font::get(50, true);
    paint(many);
    EXPECT_EQ(Font::openCount(), many.size());
    EXPECT_EQ(Font::get(50, true), first);  // kept open while drawn, not opened again

    // A text drawn again from the text cache opens no font.
    paint({{30, false}});
    Font::keepRecent(0);
    paint({{30, false}});
    EXPECT_EQ(Font::openCount(), 0u);
    Png png = shot();
    ASSERT_TRUE(png.ok());
    int lit = 0;
    for (int x = 0; x < 160; ++x)
        for (int y = 20; y < 120; ++y) lit += png.at(x, y).r > 128;
    EXPECT_GT(lit, 20);
}

// Large rendered texts are dropped, least recently drawn first, once they
// pass the cache's bytes; a paint that needs more keeps all of its own.
TEST_F(RenderTest, RenderedTextsStayWithinTheirBytesButThoseOfThePaintAtHand) {
    auto paint = [&](int first, int count) {
        DrawList list;
        for (int i = first; i < first + count; ++i) {
            DrawText t;
            t.text = "Texto " + std::to_string(i) + " con varias palabras";
            t.baselineLeft = {0, 60};
            t.fontSize = 100;
            t.color = Color(1, 1, 1);
            list.text(t);
        }
        renderer_->execute(list);
    };
    for (int i = 0; i < 20; ++i) {
        paint(i, 1);
        ASSERT_LE(renderer_->cachedTextBytes(), Renderer::kTextCacheBytes) << i;
    }
    EXPECT_LT(renderer_->cachedTextCount(), 20u);
    paint(100, 12);
    EXPECT_GT(renderer_->cachedTextBytes(), Renderer::kTextCacheBytes);
    EXPECT_EQ(renderer_->cachedTextCount(), 12u);
}

TEST_F(RenderTest, AMarkedRegionIsSentAloneAndApplySendsEverything) {
    auto tex = std::make_shared<Texture>(4, 4);
    tex->filterMode = FilterMode::Point;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) tex->setPixel(x, y, Color(0, 0, 1));
    DrawList list;
    DrawQuad q = quadAt({0, 0, 40, 40}, Color::white());
    q.texture = tex;
    list.quad(q);
    auto frame = [&] {
        renderer_->execute(list);
        return shot();
    };
    EXPECT_EQ(frame().at(5, 5), (Rgba{0, 0, 255, 255}));
    tex->setPixel(0, 0, Color(1, 0, 0));
    tex->setPixel(3, 3, Color(1, 0, 0));  // changed, not marked
    tex->applyRegion(0, 0, 1, 1);
    Png png = frame();
    EXPECT_EQ(png.at(5, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(png.at(35, 35), (Rgba{0, 0, 255, 255}));
    tex->apply();
    EXPECT_EQ(frame().at(35, 35), (Rgba{255, 0, 0, 255}));
}

// A scaled or tinted picture is drawn from a copy kept ready at its drawn
// size; after its pixels, a marked rectangle of them, its tint or its size
// change, it shows what a renderer drawing it for the first time shows.
TEST_F(RenderTest, AReadyPictureFollowsItsPixelsTintAndSize) {
    struct State {
        Rect at{13, 11, 57, 43};
        Color tint = Color(1, 0.8f, 0.6f, 0.9f);
    };
    const struct {
        const char* what;
        FilterMode filter;
        std::function<void(Texture&, State&)> change;
    } cases[] = {
        {"smooth, pixels", FilterMode::Bilinear,
         [](Texture& t, State&) {
             t.setPixel(2, 3, Color(0, 1, 0));
             t.apply();
         }},
        {"nearest, pixels", FilterMode::Point,
         [](Texture& t, State&) {
             t.setPixel(6, 1, Color(0, 1, 0));
             t.apply();
         }},
        {"nearest, a rectangle", FilterMode::Point,
         [](Texture& t, State&) {
             for (int x = 1; x < 4; ++x) t.setPixel(x, 5, Color(1, 0, 1));
             t.applyRegion(1, 5, 3, 1);
         }},
        {"tint", FilterMode::Bilinear, [](Texture&, State& s) { s.tint = Color(0.3f, 1, 1, 0.5f); }},
        {"size", FilterMode::Point,
         [](Texture&, State& s) {
             s.at = {20, 30, 91, 64};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tex = std::make_shared<Texture>(8, 7);
        tex->filterMode = c.filter;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 7; ++y)
                tex->setPixel(x, y,
                              Color((x * 3 % 8) / 7.f, (y * 5 % 7) / 6.f, ((x + y) % 3) / 2.f, y % 2 ? 1.f : 0.6f));
        tex->apply();
        State state;
        auto frame = [&](Renderer& r) {
            DrawList list;
            list.quad(quadAt({0, 0, 160, 120}, Color(0.2f, 0.3f, 0.4f)));
            DrawQuad q = quadAt(state.at, state.tint);
            q.texture = tex;
            list.quad(q);
            r.execute(list);
        };
        auto keeping = Renderer::openOffscreen(160, 120), fresh = Renderer::openOffscreen(160, 120);
        ASSERT_TRUE(keeping && fresh);
        frame(*keeping);
        EXPECT_EQ(keeping->readyPictures().count(), 1u);
        c.change(*tex, state);
        frame(*keeping);
        frame(*fresh);
        auto kept = keeping->readPixels({0, 0, 160, 120}), first = fresh->readPixels({0, 0, 160, 120});
        ASSERT_TRUE(kept && first);
        EXPECT_TRUE(kept->pixels() == first->pixels());
    }
}

// A picture the software renderer shows from a copy (scaled, tinted) holds
// its pixels only while copies of it are being made: copied after a rest
// it lets them go at once, and a while after the last copy it lets them go
// too. The disc of rounded corners goes the same way. Every frame shows
// what a renderer that never let them go shows.
TEST_F(RenderTest, APictureShownFromItsCopiesLetsItsPixelsGo) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 18, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x)
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, x * 10, y * 14,
                                                                                  (x + y) * 6, y % 3 ? 255 : 120);
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "images/prueba/dibujo.png").c_str()), 0);
    SDL_FreeSurface(s);
    auto tex = Texture::load("images/prueba/dibujo.png");
    ASSERT_TRUE(tex);
    auto kept = std::make_shared<Texture>(24, 18);  // the same pixels, never let go
    kept->loadRaw(tex->pixelsToCopy());
    kept->apply();
    auto frame = [](Renderer& r, const std::shared_ptr<Texture>& t, float w, Color round) {
        DrawList list;
        list.quad(quadAt({0, 0, 160, 120}, Color(0.2f, 0.3f, 0.4f)));
        DrawQuad q = quadAt({10, 10, w, 50}, Color(1, 1, 1, 0.8f));
        q.texture = t;
        list.quad(q);
        DrawQuad disc = quadAt({100, 40, 40, 40}, round);
        disc.cornerRadius = 20;
        list.quad(disc);
        r.execute(list);
        return r.readPixels({0, 0, 160, 120});
    };
    auto plain = Renderer::openOffscreen(160, 120);
    ASSERT_TRUE(plain);
    const int keep = static_cast<int>(Renderer::kKeepCopiedPaints);
    const struct {
        float width;
        Color round;
        int times;
        bool held;
    } paints[] = {
        {60, Color(1, 0, 0), 1, false},    // copied after a rest: let go at once
        {60, Color(0, 1, 0), 1, false},    // its copy reused
        {70, Color(0, 1, 0), 1, true},     // copied again soon: kept
        {70, Color(0, 1, 0), keep, true},  // no copy: kept a while
        {70, Color(0, 1, 0), 1, false},    // let go
        {100, Color(1, 0, 1), 1, false},   // copied after a rest again
    };
    for (size_t i = 0; i < std::size(paints); ++i) {
        SCOPED_TRACE(i);
        const auto& p = paints[i];
        for (int k = 0; k < p.times; ++k) {
            auto shown = frame(*renderer_, tex, p.width, p.round), expected = frame(*plain, kept, p.width, p.round);
            ASSERT_TRUE(shown && expected);
            ASSERT_TRUE(shown->pixels() == expected->pixels());
        }
        EXPECT_EQ(tex->pixelsHeld(), p.held);
    }
}

// A quarter-turned texture covers an upright rectangle on screen; it must
// still show turned (rotated text, the y-axis title of a chart).
TEST_F(RenderTest, QuarterTurnedTextureKeepsItsTurn) {
    auto tex = std::make_shared<Texture>(4, 4);  // bottom half blue, top half green
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) tex->setPixel(x, y, y < 2 ? Color(0, 0, 1) : Color(0, 1, 0));
    DrawQuad q;
    q.corners[0] = {40, 0};  // the texture's lower-left corner, turned 90 degrees
    q.corners[1] = {0, 0};
    q.corners[2] = {0, 40};
    q.corners[3] = {40, 40};
    q.color = Color::white();
    q.texture = tex;
    DrawList list;
    list.quad(q);
    renderer_->execute(list);
    Png png = shot();
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.at(32, 20), (Rgba{0, 0, 255, 255}));  // the bottom rows now on the right
    EXPECT_EQ(png.at(8, 20), (Rgba{0, 255, 0, 255}));
}

// Offscreen, frames are painted only when read, and then show the last one.
TEST_F(RenderTest, AnOffscreenFrameIsPaintedOnlyWhenRead) {
    App app;
    app.setFrameBuilder(buildFrame);
    installRenderSystem(app, *renderer_);
    Image& img = uiObject(app, {40, 40}).addComponent<Image>();
    Vec2 c = img.rect().screenCenter();
    for (int i = 0; i < 10; ++i) {
        img.color = Color::bytes(i * 20, 0, 0);
        app.step(app.frameDt());
    }
    EXPECT_EQ(renderer_->paintedFrames(), 0u);
    EXPECT_EQ(shot().at(int(c.x), int(c.y)), (Rgba{180, 0, 0, 255}));
    EXPECT_EQ(renderer_->paintedFrames(), 1u);
    shot();
    EXPECT_EQ(renderer_->paintedFrames(), 1u) << "a frame is painted once";

    renderer_->setPaintEveryFrame(true);
    app.stepFrames(3);
    EXPECT_EQ(renderer_->paintedFrames(), 4u);
}

// Text turned a quarter shows the same glyphs as upright: each upright
// column holds as much ink as the matching turned row.
TEST_F(RenderTest, QuarterTurnedTextShowsEveryGlyph) {
    DrawText t;
    t.text = "Valor";
    t.fontSize = 20;
    t.color = Color::white();
    t.baselineLeft = {5, 90};
    DrawList list;
    list.text(t);
    t.baselineLeft = {110, 10};
    t.angle = 90;
    list.text(t);
    renderer_->execute(list);
    Png png = shot();
    ASSERT_TRUE(png.ok());
    int total = 0;
    for (int i = 0; i < 60; ++i) {
        int upright = 0, turned = 0;
        for (int k = 0; k < 40; ++k) {
            upright += png.at(5 + i, 75 + k).r;
            turned += png.at(85 + k, 10 + i).r;
        }
        EXPECT_NEAR(turned, upright, 80 + upright / 10) << "column " << i;
        total += upright;
    }
    EXPECT_GT(total, 20 * 255);  // there was text to compare
}

// A translucent rounded rectangle is one even layer: its pieces neither
// overlap nor leave gaps, and its corners fade out smoothly.
TEST_F(RenderTest, RoundedRectanglesAreEvenAndSmoothAtTheCorners) {
    DrawQuad q = quadAt({20, 20, 100, 60}, Color(1, 1, 1, 0.5f));
    q.cornerRadius = 20;
    DrawList list;
    list.quad(q);
    renderer_->execute(list);
    Png png = shot();
    ASSERT_TRUE(png.ok());
    const Rgba half{128, 128, 128, 255};
    for (int x = 21; x < 119; ++x)
        for (int y : {21, 30, 40, 50, 60, 70, 78})
            if ((x >= 40 && x < 100) || (y >= 40 && y < 60)) {
                ASSERT_EQ(png.at(x, y), half) << x << "," << y;
            }
    int partial = 0;  // pixels along the top-left arc between clear and covered
    for (int x = 20; x < 40; ++x)
        for (int y = 60; y < 80; ++y) partial += png.at(x, y).r > 5 && png.at(x, y).r < 123;
    EXPECT_GT(partial, 15);
}

TEST_F(RenderTest, TintIsClampedWhenDrawn) {
    App app;
    app.setFrameBuilder(buildFrame);
    Image& img = uiObject(app, {40, 40}).addComponent<Image>();
    img.color = Color(1.5f, -0.5f, 0.2f, 3);
    EXPECT_EQ(img.color.r, 1.5f);  // stored as set
    renderer_->renderFrame(app);
    Png png = shot();
    Vec2 c = img.rect().screenCenter();
    EXPECT_EQ(png.at(int(c.x), int(c.y)), (Rgba{255, 0, 51, 255}));
}

TEST_F(RenderTest, SpritesLoadFromTheAssetsAndMissingOnesDrawAPlaceholder) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 200, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "images/prueba/verde.png").c_str()), 0);
    SDL_FreeSurface(s);

    App app;
    app.setFrameBuilder(buildFrame);
    Object& a = uiObject(app, {40, 40});
    rectOf(a).anchoredPosition = {-40, 0};
    a.addComponent<Image>().sprite = "prueba/verde";
    Object& b = app.createObject("Missing", a.parent());
    rectOf(b).sizeDelta = {60, 60};
    rectOf(b).anchoredPosition = {40, 0};
    b.addComponent<Image>().sprite = "emociones/no_existe";

    LogCapture log;
    for (int i = 0; i < 3; ++i) renderer_->renderFrame(app);
    EXPECT_EQ(log.count("emociones/no_existe"), 1);
    Png png = shot();
    Vec2 ca = rectOf(a).screenCenter(), cb = rectOf(b).screenCenter();
    EXPECT_EQ(png.at(int(ca.x), int(ca.y)), (Rgba{0, 200, 0, 255}));
    EXPECT_NE(png.at(int(cb.x), int(cb.y + 20)), (Rgba{30, 30, 40, 255}));
    EXPECT_NE(png.at(int(cb.x), int(cb.y + 20)), (Rgba{0, 0, 0, 255}));
}

// The renderer's copy of a picture goes once no screen shows it (the scene
// that drew it was left), while the picture cache keeps the picture itself
// for a return.
TEST_F(RenderTest, LeavingASceneReleasesTheCopiesOfItsPictures) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 200, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "images/prueba/azul.png").c_str()), 0);
    SDL_FreeSurface(s);
    App app;
    app.setFrameBuilder(buildFrame);
    app.registerScene("ConFoto", [&](App& a) { uiObject(a, {40, 40}).addComponent<Image>().sprite = "prueba/azul"; });
    app.registerScene("SinFoto", [&](App& a) { uiObject(a, {40, 40}); });
    for (const char* scene : {"ConFoto", "SinFoto", "ConFoto"}) {
        app.loadSceneNow(scene);
        renderer_->renderFrame(app);
        const bool shown = std::string(scene) == "ConFoto";
        EXPECT_EQ(renderer_->uploadedPictureCount(), shown ? 1u : 0u) << scene;
        EXPECT_EQ(Texture::unusedCacheBytes(), shown ? 0u : 40u * 40 * 4) << scene;
        EXPECT_EQ(shot().at(80, 60), shown ? (Rgba{0, 0, 200, 255}) : (Rgba{0, 0, 0, 255})) << scene;
    }
}

TEST_F(RenderTest, FrameDrawsWorldThenUiAndMasksClip) {
    App app;
    app.setFrameBuilder(buildFrame);
    Object& camObj = app.createObject("Camera");
    camObj.transform.localPosition = {0, 0, -20};
    Camera& cam = camObj.addComponent<Camera>();
    cam.orthographicSize = 60;  // one unit per pixel at 120 pixels high
    cam.background = Color(0, 0, 1);
    Object& sprite = app.createObject("Sprite");
    sprite.transform.localPosition = {-50, 0, 0};
    auto& sr = sprite.addComponent<SpriteRenderer>();
    sr.size = {20, 20};
    sr.color = Color(1, 0, 0);

    Object& panel = uiObject(app, {20, 100});  // x 70..90
    panel.addComponent<RectMask>();
    Object& wide = app.createObject("Wide", &panel);
    rectOf(wide).sizeDelta = {160, 20};
    wide.addComponent<Image>().color = Color(0, 1, 0);

    DrawList list;
    buildFrame(app, list);
    int pushes = 0;
    for (auto& c : list.commands()) pushes += c.kind == DrawCommand::Kind::ClipPush;
    EXPECT_EQ(pushes, 1);
    renderer_->execute(list);
    Png png = shot();
    EXPECT_EQ(png.at(5, 100), (Rgba{0, 0, 255, 255}));   // background
    EXPECT_EQ(png.at(30, 60), (Rgba{255, 0, 0, 255}));   // sprite at x -50
    EXPECT_EQ(png.at(80, 60), (Rgba{0, 255, 0, 255}));   // inside the mask
    EXPECT_EQ(png.at(120, 60), (Rgba{0, 0, 255, 255}));  // clipped away
}

}  // namespace
}  // namespace engine
