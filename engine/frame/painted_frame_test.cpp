// A window presents a frame only when what it draws changed. The video
// driver of the tests (dummy) gives the window a plain framebuffer, which
// holds what was presented last.
#include "engine/render/painted_frame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/frame/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The pixels the window shows.
std::vector<uint8_t> shown(Renderer& r) {
    SDL_Surface* s = SDL_GetWindowSurface(r.window());
    if (!s) return {};
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    return {p, p + static_cast<size_t>(s->pitch) * s->h};
}

struct WindowScene {
    WindowScene() {
        renderer = Renderer::openWindow("Prueba", 160, 120, RendererMode::Software);
        if (!renderer) return;
        app.setFrameBuilder(buildFrame);
        installRenderSystem(app, *renderer);
        Object& root = app.createObject("Canvas");
        root.addComponent<Canvas>().referenceResolution = {160, 120};
        group = &root.addComponent<CanvasGroup>();
        Object& a = app.createObject("Caja", &root);
        rectOf(a).sizeDelta = {40, 40};
        image = &a.addComponent<Image>();
        Object& b = app.createObject("Etiqueta", &root);
        rectOf(b).sizeDelta = {120, 30};
        label = &b.addComponent<Text>();
        label->text = "Hola";
        Object& c = app.createObject("Lienzo", &root);
        rectOf(c).sizeDelta = {16, 16};
        canvasTexture = std::make_shared<Texture>(8, 8);
        canvas = &c.addComponent<RawImage>();
        canvas->texture = canvasTexture;
    }
    ~WindowScene() { Screen::setSize(savedW, savedH); }
    uint64_t paints() const { return renderer->paintedFrames(); }

    int savedW = Screen::width(), savedH = Screen::height();
    App app;
    std::unique_ptr<Renderer> renderer;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
    RawImage* canvas = nullptr;
    std::shared_ptr<Texture> canvasTexture;
};

TEST(PresentOnlyWhatChanged, IdleFramesPresentNothingAndEachChangePresentsOnce) {
    WindowScene w;
    ASSERT_TRUE(w.renderer);
    w.app.stepFrames(3);
    const uint64_t settled = w.paints();
    EXPECT_GE(settled, 1u);
    w.app.stepFrames(30);
    EXPECT_EQ(w.paints(), settled) << "an idle frame presents nothing";

    auto pushWindowEvent = [&w](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(w.renderer->window());
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
        SDL_FlushEvent(SDL_WINDOWEVENT);
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"moved",
         [&] {
             rectOf(w.image->object()).anchoredPosition = {10, 0};
         }},
        {"turned", [&] { w.image->object().transform.localRotationZ = 15; }},
        {"colour", [&] { w.image->color = Color(1, 0, 0); }},
        {"fade", [&] { w.group->alpha = 0.5f; }},
        {"text", [&] { w.label->text = "Adiós"; }},
        {"picture", [&] { w.image->sprite = "ui/estrella"; }},
        {"canvas pixels",
         [&] {
             w.canvasTexture->setPixel(1, 1, Color(0, 0, 1));
             w.canvasTexture->apply();
         }},
        {"hidden", [&] { w.label->object().setActive(false); }},
        {"window uncovered", [&] { pushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        {"window resized", [&] { pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED); }},
        {"drawn over", [&] { w.renderer->execute(DrawList{}); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const uint64_t before = w.paints();
        c.change();
        w.app.stepFrames(10);
        EXPECT_EQ(w.paints(), before + 1);
    }
}

// What the window shows after skipped frames and frames painted in part
// (a canvas moved across a scaled picture) is what painting every frame
// shows; forced painting presents every frame.
TEST(PresentOnlyWhatChanged, SkippedFramesShowWhatForcedPaintingShows) {
    WindowScene w;
    ASSERT_TRUE(w.renderer);
    w.image->sprite = "ui/estrella";
    w.app.stepFrames(2);
    for (float x : {13.f, 17.5f, 22.f}) {
        rectOf(w.canvas->object()).anchoredPosition = {x, 9.5f};
        w.app.stepFrames(2);
    }
    w.image->color = Color(0, 1, 0);
    w.app.stepFrames(2);
    w.canvasTexture->setPixel(3, 3, Color(1, 1, 0));
    w.canvasTexture->apply();
    w.app.stepFrames(20);
    const std::vector<uint8_t> skipped = shown(*w.renderer);
    ASSERT_FALSE(skipped.empty());

    w.renderer->setPaintEveryFrame(true);
    std::memset(SDL_GetWindowSurface(w.renderer->window())->pixels, 0, skipped.size());
    const uint64_t before = w.paints();
    w.app.stepFrames(5);
    EXPECT_EQ(w.paints(), before + 5);
    EXPECT_TRUE(shown(*w.renderer) == skipped);
}

// A small quad moved across pictures scaled up and down (smooth or to the
// nearest pixel, tinted, cut by a mask), a pie and a rounded box, while
// rectangles of a canvas scaled up or down change, paints only the areas it
// touched, and they come out as a whole paint would paint them: a scaled
// picture cut at an area's edge would be sampled from another origin, and a
// changed rectangle of it reaches the pixels around it when scaled smoothly.
TEST(PresentOnlyWhatChanged, PaintingInPartShowsWhatAWholePaintShows) {
    const struct {
        int texW, texH;
        Vec2 shown;
    } canvases[] = {{8, 8, {101, 97}}, {64, 48, {41, 37}}};
    for (FilterMode filter : {FilterMode::Bilinear, FilterMode::Point})
        for (const auto& c : canvases) {
            SCOPED_TRACE(std::string(filter == FilterMode::Point ? "nearest " : "smooth ") + std::to_string(c.texW));
            WindowScene w;
            ASSERT_TRUE(w.renderer);
            w.canvasTexture = std::make_shared<Texture>(c.texW, c.texH);
            w.canvas->texture = w.canvasTexture;
            w.canvasTexture->filterMode = filter;
            for (int y = 0; y < c.texH; ++y)
                for (int x = 0; x < c.texW; ++x)
                    w.canvasTexture->setPixel(
                        x, y, Color((x * 37 % 8) / 8.f, (y * 53 % 8) / 8.f, ((x + y) % 3) / 3.f, x % 2 ? 1.f : 0.5f));
            w.canvasTexture->apply();
            rectOf(w.canvas->object()).sizeDelta = c.shown;
            rectOf(w.canvas->object()).anchoredPosition = {0.5f, -0.3f};
            rectOf(w.image->object()).sizeDelta = {7, 9};
            Object& star = w.app.createObject("Estrella", &w.group->object());
            rectOf(star).sizeDelta = {23, 23};
            rectOf(star).anchoredPosition = {30, -30};
            Image& starImage = star.addComponent<Image>();
            starImage.sprite = "ui/estrella";
            starImage.color = Color(1, 0.7f, 0.4f, 0.8f);
            Object& window = w.app.createObject("Ventana", &w.group->object());
            rectOf(window).sizeDelta = {30, 20};
            rectOf(window).anchoredPosition = {-40, 30};
            window.addComponent<RectMask>();
            Object& cut = w.app.createObject("Recortada", &window);
            rectOf(cut).sizeDelta = {47, 41};
            cut.addComponent<Image>().sprite = "ui/estrella";
            Object& pie = w.app.createObject("Pastel", &w.group->object());
            rectOf(pie).sizeDelta = {30, 30};
            rectOf(pie).anchoredPosition = {-20, -20};
            Image& pieImage = pie.addComponent<Image>();
            pieImage.type = Image::Type::Filled;
            pieImage.fillAmount = 0.6f;
            pieImage.color = Color(0.2f, 0.4f, 1, 0.7f);
            Object& rounded = w.app.createObject("Redondeada", &w.group->object());
            rectOf(rounded).sizeDelta = {36, 18};
            rectOf(rounded).anchoredPosition = {20, 10};
            Image& roundedImage = rounded.addComponent<Image>();
            roundedImage.cornerRadius = 6;
            roundedImage.color = Color(1, 0.5f, 0, 0.6f);
            w.app.stepFrames(2);
            int differ = 0, i = 0;
            for (float x = -50; x < 50; x += 3.37f, ++i) {
                rectOf(w.image->object()).anchoredPosition = {x, x * 0.7f + 0.3f};
                if (i % 4 != 3) {  // a rectangle of the canvas, a pixel to a few, at its edges too
                    const int side = 1 + i % 3, px = i * 5 % c.texW, py = i * 3 % c.texH;
                    for (int y = py; y < py + side; ++y)
                        for (int x2 = px; x2 < px + side; ++x2) w.canvasTexture->setPixel(x2, y, Color(1, i % 2, 0));
                    w.canvasTexture->applyRegion(px, py, side, side);
                }
                w.app.stepFrames(1);
                const std::vector<uint8_t> part = shown(*w.renderer);
                w.renderer->setPaintEveryFrame(true);
                w.app.stepFrames(1);
                w.renderer->setPaintEveryFrame(false);
                differ += part != shown(*w.renderer);
            }
            EXPECT_EQ(differ, 0);
        }
}

// On the software renderer a tinted picture moved within the pixel it is
// drawn at paints nothing and presents nothing; moved across one, it
// paints what a whole paint would. A picture that the paints in part leave
// out keeps its ready copy: it is not copied again.
TEST(PresentOnlyWhatChanged, APictureMovedWithinItsPixelPaintsNothing) {
    WindowScene w;
    ASSERT_TRUE(w.renderer);
    w.image->sprite = "ui/estrella";
    w.image->color = Color(1, 0.8f, 0.5f, 0.9f);
    rectOf(w.image->object()).sizeDelta = {20, 20};  // its left edge at 70 + x
    Object& far = w.app.createObject("Lejos", &w.group->object());
    rectOf(far).sizeDelta = {17, 17};
    rectOf(far).anchoredPosition = {-50, -35};
    Image& farImage = far.addComponent<Image>();
    farImage.sprite = "ui/sol";
    farImage.color = Color(0.5f, 1, 1, 0.8f);
    rectOf(w.image->object()).anchoredPosition = {0.2f, 0.1f};
    w.app.stepFrames(3);
    const auto sun = Texture::loadSprite("ui/sol", {17, 17}, false);
    ASSERT_TRUE(sun);
    const uint64_t sunCopies = sun->copiesMade();
    const struct {
        float x, y;
        bool paints;
    } moves[] = {{0.7f, 0.4f, false}, {0.95f, 0.8f, false}, {1.1f, 0.8f, true}, {1.6f, 0.9f, false},
                 {2.3f, 1.2f, true},  {3.4f, 1.2f, true},   {4.5f, 2.5f, true}, {5.6f, 3.5f, true}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.x);
        const uint64_t before = w.paints();
        rectOf(w.image->object()).anchoredPosition = {m.x, m.y};
        w.app.stepFrames(1);
        EXPECT_EQ(w.paints(), before + (m.paints ? 1 : 0));
    }
    const std::vector<uint8_t> part = shown(*w.renderer);
    w.renderer->setPaintEveryFrame(true);
    w.app.stepFrames(1);
    EXPECT_TRUE(part == shown(*w.renderer));
    EXPECT_EQ(sun->copiesMade(), sunCopies) << "the picture left out was copied again";
}

// The frame a memo compares against: same commands and texture versions.
TEST(PaintedFrame, ComparesCommandsAndTextureVersions) {
    auto tex = std::make_shared<Texture>(2, 2);
    auto listOf = [&](Color c, std::shared_ptr<Texture> t) {
        DrawList l;
        DrawQuad q;
        q.color = c;
        q.texture = std::move(t);
        l.quad(q);
        return l;
    };
    PaintedFrame memo;
    DrawList first = listOf(Color::white(), tex);
    EXPECT_FALSE(memo.sameAs(first)) << "nothing painted yet";
    memo.remember(first);
    EXPECT_TRUE(memo.sameAs(listOf(Color::white(), tex)));
    EXPECT_FALSE(memo.sameAs(listOf(Color::black(), tex)));
    EXPECT_FALSE(memo.sameAs(listOf(Color::white(), std::make_shared<Texture>(2, 2))));
    EXPECT_FALSE(memo.sameAs(DrawList{}));
    tex->apply();
    EXPECT_FALSE(memo.sameAs(listOf(Color::white(), tex))) << "its pixels changed";
    DrawList again = listOf(Color::white(), tex);
    memo.remember(again);
    EXPECT_TRUE(memo.sameAs(listOf(Color::white(), tex)));
    memo.forget();
    EXPECT_FALSE(memo.sameAs(listOf(Color::white(), tex)));
}

DrawQuad quadOver(Rect r, std::shared_ptr<Texture> t = nullptr) {
    DrawQuad q;
    q.corners[0] = {r.x, r.y};
    q.corners[1] = {r.x, r.y + r.h};
    q.corners[2] = {r.x + r.w, r.y + r.h};
    q.corners[3] = {r.x + r.w, r.y};
    q.color = Color::white();
    q.texture = std::move(t);
    return q;
}

// Every pair of kinds one index can hold from one frame to the next: the
// comparison never reads a picture the new command lacks, and reports a
// change exactly when the two paint differently.
TEST(PaintedFrame, EveryPairOfKindsAtOneIndexIsComparedSafely) {
    auto pictureA = std::make_shared<Texture>(4, 4), pictureB = std::make_shared<Texture>(4, 4);
    auto quad = [](std::shared_ptr<Texture> t) {
        DrawCommand c;
        c.quad = quadOver({10, 10, 20, 20}, std::move(t));
        return c;
    };
    auto polygon = [](std::shared_ptr<Texture> t) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Polygon;
        c.polygon.points = {{10, 10}, {10, 30}, {30, 30}, {30, 10}};
        c.polygon.color = Color::white();
        if (t) c.polygon.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        c.polygon.texture = std::move(t);
        return c;
    };
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text.text = "Hola";
    const std::vector<std::pair<const char*, DrawCommand>> kinds{
        {"plain quad", quad(nullptr)},       {"picture A", quad(pictureA)},
        {"picture B", quad(pictureB)},       {"text", text},
        {"plain polygon", polygon(nullptr)}, {"polygon with picture A", polygon(pictureA)},
    };
    for (bool versionChanged : {false, true})
        for (const auto& [oldName, oldCommand] : kinds)
            for (const auto& [newName, newCommand] : kinds) {
                SCOPED_TRACE(std::string(oldName) + " -> " + newName + (versionChanged ? ", A repainted" : ""));
                auto listOf = [](const DrawCommand& c) {
                    DrawList l;
                    l.quad(quadOver({0, 0, 100, 100}));  // a backdrop: the lists keep one length
                    if (c.kind == DrawCommand::Kind::Text)
                        l.text(c.text);
                    else if (c.kind == DrawCommand::Kind::Polygon)
                        l.polygon(c.polygon);
                    else
                        l.quad(c.quad);
                    return l;
                };
                PaintedFrame memo;
                DrawList before = listOf(oldCommand);
                memo.remember(before);
                if (versionChanged) pictureA->apply();
                const auto areas = memo.damage(listOf(newCommand));
                const auto& drawn = newCommand.kind == DrawCommand::Kind::Polygon ? newCommand.polygon.texture
                                                                                  : newCommand.quad.texture;
                const bool drawsA = newCommand.kind != DrawCommand::Kind::Text && drawn == pictureA;
                const bool same = oldCommand == newCommand && !(versionChanged && drawsA);
                EXPECT_EQ(areas && areas->empty(), same);
            }
}

// The areas of a change: where a quad was and is, whole pixels and one
// more; a picture the area cuts across joins it; text, clips and a list of
// another shape repaint everything.
TEST(PaintedFrame, DamageCoversWhatMovedAndTakesInCutPictures) {
    auto picture = std::make_shared<Texture>(4, 4);
    auto frame = [&](float x, bool withText, bool withPicture) {
        DrawList l;
        l.quad(quadOver({0, 0, 200, 100}));
        if (withPicture) l.quad(quadOver({100, 10, 50, 50}, picture));
        l.quad(quadOver({x, 20.5f, 10, 10}));
        DrawText t;
        t.text = "Hola";
        t.baselineLeft = {x, 80};
        if (withText) l.text(t);
        return l;
    };
    PaintedFrame memo;
    DrawList first = frame(10, false, false);
    memo.remember(first);
    auto areas = memo.damage(frame(14, false, false));
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u);
    EXPECT_EQ(areas->front(), (Rect{9, 19, 16, 13}));
    areas = memo.damage(frame(60, false, false));
    ASSERT_TRUE(areas);
    EXPECT_EQ(areas->size(), 2u) << "apart, they stay apart";

    DrawList withPicture = frame(90, false, true);
    memo.remember(withPicture);
    areas = memo.damage(frame(95, false, true));
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u);
    EXPECT_EQ(areas->front(), (Rect{89, 9, 62, 52})) << "the picture it overlaps, whole";
    areas = memo.damage(frame(95, false, true), PaintedFrame::kEverywhere, [](const DrawCommand&) { return true; });
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u);
    EXPECT_EQ(areas->front(), (Rect{89, 19, 17, 13})) << "a picture drawn in part as whole stays out";

    DrawList withText = frame(10, true, false);
    memo.remember(withText);
    EXPECT_FALSE(memo.damage(frame(12, true, false))) << "text moved";
    EXPECT_FALSE(memo.damage(frame(10, false, false))) << "one command fewer";

    DrawList apart = frame(300, false, false);
    memo.remember(apart);
    areas = memo.damage(frame(320, false, false), {0, 0, 200, 100});
    ASSERT_TRUE(areas);
    EXPECT_TRUE(areas->empty()) << "it moved outside the frame";
}

// A picture drawn as before whose pixels changed in a rectangle repaints
// where that rectangle shows, and around it by a texel and two pixels, when
// it is drawn upright (a quad, or a polygon of four upright corners as the
// canvas draws) and in part as whole; else, or when all its pixels changed,
// it repaints whole.
TEST(PaintedFrame, ChangedPixelsRepaintWhereTheyShow) {
    auto picture = std::make_shared<Texture>(4, 4);  // on 50 x 50 pixels: a texel is 12.5 of them
    const DrawQuad q = quadOver({100, 10, 50, 50}, picture);
    DrawPolygon upright{{q.corners, q.corners + 4}, q.color, picture, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    DrawPolygon turned = upright;
    turned.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Rect whole{99, 9, 52, 52}, texel{99, 20, 41, 41};  // texel (1, 2): x 112.5-125, y 35-47.5
    const struct {
        const char* what;
        std::function<void(DrawList&)> draw;
        bool region;
        Rect want;
    } cases[] = {
        {"quad", [&](DrawList& l) { l.quad(q); }, true, texel},
        {"upright polygon", [&](DrawList& l) { l.polygon(upright); }, true, texel},
        {"polygon turned in its texture", [&](DrawList& l) { l.polygon(turned); }, true, whole},
        {"all pixels", [&](DrawList& l) { l.quad(q); }, false, whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto frame = [&] {
            DrawList l;
            l.quad(quadOver({0, 0, 200, 100}));
            c.draw(l);
            return l;
        };
        PaintedFrame memo;
        DrawList first = frame();
        memo.remember(first);
        if (c.region)
            picture->applyRegion(1, 2, 1, 1);
        else
            picture->apply();
        const auto areas = memo.damage(frame(), PaintedFrame::kEverywhere, [](const DrawCommand&) { return true; });
        ASSERT_TRUE(areas);
        ASSERT_EQ(areas->size(), 1u);
        EXPECT_EQ(areas->front(), c.want);
    }
}

}  // namespace
}  // namespace engine
