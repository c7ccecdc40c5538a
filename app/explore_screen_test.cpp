// The key the random player checks each laid-out screen once by: frames
// that lay out alike share it; any change the layout check reads gives
// another, so that no fault hides behind a screen that passed before.
#include "app/explore_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/device/screen.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using namespace engine;

// Hides engine::Screen within this namespace, which is why the turned-screen case writes the
// engine's name in full. The plain pointers lead into the app and are good only while its Harness
// lives; the texture is shared, so a case can reach the very pixels the picture shows.
struct Screen {
    Object* canvas;
    Text* label;
    Image* picture;
    Button* button;
    std::shared_ptr<Texture> texture;
};

// One label, one picture with its own texture and one button, so that a case can change a text, an
// image or a control without touching the others.
Screen build(App& app) {
    Screen s{};
    s.canvas = &engine::testing::makeCanvas(app);
    Object& l = app.createObject("Titulo", s.canvas);
    rectOf(l).sizeDelta = {400, 60};
    s.label = &l.addComponent<Text>();
    s.label->text = "Hola";
    Object& p = app.createObject("Foto", s.canvas);
    rectOf(p).anchoredPosition = {0, 150};
    rectOf(p).sizeDelta = {100, 100};
    s.picture = &p.addComponent<Image>();
    // Of these 64 pixels a case changes one; the texture object stays the same, so the key has to
    // follow its version, not its id.
    s.texture = std::make_shared<Texture>(8, 8);
    s.picture->texture = s.texture;
    Object& b = app.createObject("Boton", s.canvas);
    rectOf(b).anchoredPosition = {0, -150};
    rectOf(b).sizeDelta = {200, 80};
    b.addComponent<Image>();
    s.button = &b.addComponent<Button>();
    return s;
}

TEST(ExploreScreen, FramesOfAStillScreenShareTheKey) {
    Harness h;
    build(h.app());
    h.step();
    // A step comes before the key is read so that both readings are of finished frames; five more
    // without a change must not move it.
    const uint64_t key = screenKey(h.app());
    h.step(5);
    EXPECT_EQ(screenKey(h.app()), key);
}

TEST(ExploreScreen, EachChangeTheLayoutCheckReadsGivesAnotherKey) {
    const struct {
        const char* what;
        std::function<void(Screen&)> change;
    } cases[] = {
        {"a label's text", [](Screen& s) { s.label->text = "Hola, ¿cómo estás hoy?"; }},
        {"a label's colour",
         [](Screen& s) {
             s.label->color = Color{0.8f, 0.1f, 0.1f, 1};
         }},
        {"a label's font size", [](Screen& s) { s.label->fontSize = 60; }},
        {"a box moved",
         [](Screen& s) {
             rectOf(s.label->object()).anchoredPosition = {0, 300};
         }},
        {"a box grown",
         [](Screen& s) {
             rectOf(s.label->object()).sizeDelta = {100, 60};
         }},
        {"a picture's pixels", [](Screen& s) { s.texture->setPixel(0, 0, Color::white()), s.texture->apply(); }},
        {"a picture's sprite", [](Screen& s) { s.picture->sprite = "ui/estrella"; }},
        {"a control turned off", [](Screen& s) { s.button->interactable = false; }},
        {"a graphic no longer hit", [](Screen& s) { s.picture->raycastTarget = false; }},
        {"a canvas group faded", [](Screen& s) { s.canvas->addComponent<CanvasGroup>().alpha = 0.5f; }},
        {"an object hidden", [](Screen& s) { s.picture->object().setActive(false); }},
        {"an object renamed", [](Screen& s) { s.label->object().setName("Subtitulo"); }},
        {"the screen turned", [](Screen&) { engine::Screen::setSize(720, 1280); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A harness for each case keeps one change to the objects from reaching the next.
        Harness h;
        Screen s = build(h.app());
        h.step();
        const uint64_t before = screenKey(h.app());
        c.change(s);
        // The change passes through a whole frame before the key is read again, so both keys are
        // taken at the same point of a frame.
        h.step();
        EXPECT_NE(screenKey(h.app()), before);
    }
}

}  // namespace
}  // namespace ondrel
