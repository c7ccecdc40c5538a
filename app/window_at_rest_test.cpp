// The window's loop at rest steps no frame, and whatever can change what is
// shown makes the next frame run and draw it. The video driver of the tests
// (dummy) gives the window a plain framebuffer that holds what was shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/device/screen.h"
#include "engine/input/window_loop.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A bar that follows a sound while it plays, and stands still once the
// sound has ended, as the speaker buttons' bars do.
class SoundBar : public Component {
public:
    ENGINE_CLONEABLE(SoundBar)
    Handle<AudioSource> source;
    bool following = false;
    void update() override {
        if (!following) return;
        rectOf(object()).sizeDelta.x = 10 + 200 * source->time();
        rectOf(object()).changed = true;
        following = source->isPlaying();
    }
    bool resting() const override { return !following; }
};

Sequence slide(Handle<Object> box) {
    for (int i = 0; i < 3; ++i) {
        co_await nextFrame();
        rectOf(*box).anchoredPosition.x += 10;
        rectOf(*box).changed = true;
    }
}

struct WindowAtRest : ::testing::Test {
    WindowAtRest() {
        renderer = Renderer::openWindow("Prueba", 160, 120, RendererMode::Software);
        if (!renderer) return;
        installRenderSystem(h.app(), *renderer);
        Object& canvas = testing::makeCanvas(h.app());
        canvas.getComponent<Canvas>()->referenceResolution = {160, 120};
        box = &testing::makeBox(h.app(), "Caja", canvas, {-40, 20}, {30, 30});
        Animator& anim = box->addComponent<Animator>();
        anim.addState("Cambia", clips::colorChange(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 0.1f));
        bar = &testing::makeBox(h.app(), "Barra", canvas, {0, -40}, {10, 10});
        SoundBar& follower = bar->addComponent<SoundBar>();
        follower.source = Handle<AudioSource>(&bar->addComponent<AudioSource>());
        Object& field = h.app().createObject("Campo", &canvas);
        rectOf(field).anchoredPosition = {30, 20};
        rectOf(field).sizeDelta = {80, 30};
        Text& text = field.addComponent<Text>();
        text.fontSize = 20;
        InputField& input = field.addComponent<InputField>();
        input.textComponent = Handle<Text>(&text);
        h.step();
        input.activateInputField();
    }
    ~WindowAtRest() override { Screen::setSize(1280, 720); }

    std::vector<uint8_t> shown() const {
        SDL_Surface* s = SDL_GetWindowSurface(renderer->window());
        const auto* p = static_cast<const uint8_t*>(s->pixels);
        return {p, p + static_cast<size_t>(s->pitch) * s->h};
    }
    // Turns until a turn waits instead of stepping; false when none does.
    bool settle() {
        for (int i = 0; i < 300; ++i)
            if (!loop.turn(0.001)) return true;
        return false;
    }

    Harness h;
    std::unique_ptr<Renderer> renderer;
    Object* box = nullptr;
    Object* bar = nullptr;
    WindowLoop loop{h.app()};
};

TEST_F(WindowAtRest, StepsNoFrameWhileNothingCanChange) {
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(settle());
    const uint64_t stepped = loop.steppedFrames();
    const std::vector<uint8_t> still = shown();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(loop.turn(0.001));
    EXPECT_EQ(loop.steppedFrames(), stepped);
    EXPECT_EQ(shown(), still);
}

TEST_F(WindowAtRest, EachKindOfChangeIsDrawnByTheNextFrame) {
    ASSERT_TRUE(renderer);
    auto pushEvent = [](SDL_Event e) { SDL_PushEvent(&e); };
    const struct {
        const char* source;
        std::function<void(WindowAtRest&)> change;
        bool remadeSurface = false;  // the driver makes the window's pixels anew at once
    } cases[] = {
        {"timer",
         [](WindowAtRest& t) {
             t.box->getComponent<Animator>()->invoke("verde", 0.05, [&t] {
                 t.box->getComponent<testing::Box>()->color = Color{0, 1, 0, 1};
             });
         }},
        {"tween", [](WindowAtRest& t) { t.box->getComponent<Animator>()->play("Cambia"); }},
        {"sequence",
         [](WindowAtRest& t) { t.box->getComponent<Animator>()->startSequence(slide(Handle<Object>(t.box))); }},
        {"sound",
         [](WindowAtRest& t) {
             auto* source = t.bar->getComponent<AudioSource>();
             source->clip = AudioClip::silence("pitido", 0.1f);
             source->play();
             t.bar->getComponent<SoundBar>()->following = true;
         }},
        {"typed key",
         [pushEvent](WindowAtRest&) {
             SDL_Event e{};
             e.type = SDL_TEXTINPUT;
             e.text.text[0] = 'W';
             pushEvent(e);
         }},
        {"resize", [](WindowAtRest& t) { SDL_SetWindowSize(t.renderer->window(), 200, 150); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        ASSERT_TRUE(settle());
        const std::vector<uint8_t> before = shown();
        const uint64_t stepped = loop.steppedFrames();
        c.change(*this);
        // Turns that wait (for the timer) draw nothing; the first that steps draws the change.
        for (int i = 0; i < 200 && loop.steppedFrames() == stepped; ++i) {
            loop.turn(0.01);
            if (loop.steppedFrames() == stepped && !c.remadeSurface) {
                EXPECT_EQ(shown(), before);
            }
        }
        EXPECT_EQ(loop.steppedFrames(), stepped + 1);
        EXPECT_NE(shown(), before);
        EXPECT_TRUE(settle()) << "comes to rest again";
    }
}

}  // namespace
}  // namespace engine
