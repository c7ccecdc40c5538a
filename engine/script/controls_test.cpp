/*
 * Checks openDialog() on small screens built in code. Each case builds objects under a fresh
 * canvas, runs one step and compares the name of the dialog found with the expected one. The
 * helpers make the images, buttons and screen-wide panels the cases are put together from, and the
 * order of creation matters, since it decides what lies behind a panel and what in front.
 */
#include "engine/script/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

Image& panel(App& app, Object& parent, std::string name, Vec2 centre, Vec2 size, Color c) {
    Object& o = app.createObject(std::move(name), &parent);
    rectOf(o).anchoredPosition = centre;
    rectOf(o).sizeDelta = size;
    auto& img = o.addComponent<Image>();
    img.color = c;
    return img;
}

// The image gives the button a graphic to be hit; at 200 by 100 it is too small to be taken for a
// screen panel itself.
Object& button(App& app, Object& parent, std::string name, Vec2 centre) {
    Object& o = panel(app, parent, std::move(name), centre, {200, 100}, Color::white()).object();
    o.addComponent<Button>();
    return o;
}

// Stretching makes the panel fill its parent, so it covers the screen only under a parent that
// does.
Object& screenPanel(App& app, Object& parent, std::string name, float alpha) {
    Object& o = panel(app, parent, std::move(name), {0, 0}, {0, 0}, Color{0, 0, 0, alpha}).object();
    rectOf(o).stretch();
    return o;
}

// A dialog is what a child sees as one: a dim panel over everything, with
// its own answers, in front of the screen's controls.
TEST(OpenDialog, IsAScreenPanelWithControlsInFrontOfOthers) {
    struct Case {
        const char* what;
        std::function<void(App&, Object&)> build;
        // Compared with the found object's name, so the cases need distinct names to tell a panel
        // from its holder.
        const char* dialog;  // "" none
    };
    const Case cases[] = {
        {"a dim panel with its answers over a button",
         [](App& a, Object& c) {
             button(a, c, "Salir", {-400, 200});
             button(a, screenPanel(a, c, "Modal", 0.5f), "Si", {0, 0});
         },
         "Modal"},
        {"the frontmost of two",
         [](App& a, Object& c) {
             // Both panels qualify here: each has its own answer and "Salir" behind it, so only
             // the search from the front picks "Segundo".
             button(a, c, "Salir", {-400, 200});
             button(a, screenPanel(a, c, "Primero", 0.5f), "Si", {0, 0});
             button(a, screenPanel(a, c, "Segundo", 0.5f), "Cerrar", {0, -200});
         },
         "Segundo"},
        {"a backdrop beside its window, under one object over the screen",
         [](App& a, Object& c) {
             button(a, c, "Pinceles", {-400, 200});
             // At alpha 0 this object is no panel itself; it is found as the parent of "Fondo",
             // which holds no controls of its own.
             Object& dialogo = screenPanel(a, c, "Dialogo", 0);
             screenPanel(a, dialogo, "Fondo", 0.5f);
             button(a, panel(a, dialogo, "Ventana", {0, 0}, {500, 300}, Color::white()).object(), "Cerrar", {0, 0});
         },
         "Dialogo"},
        {"a backdrop under the canvas itself is no dialog's",
         [](App& a, Object& c) {
             button(a, c, "Salir", {-400, 200});
             screenPanel(a, c, "Fader", 0.5f);
             // In front of the fader but not inside it, and the fader's parent is the canvas,
             // which is refused as a holder.
             button(a, c, "Jugar", {0, 0});
         },
         ""},
        {"a fader holds no controls",
         [](App& a, Object& c) {
             button(a, c, "Salir", {-400, 200});
             screenPanel(a, c, "Fader", 1);
         },
         ""},
        {"a screen's own background, with nothing behind it",
         [](App& a, Object& c) {
             // "Jugar" is the panel's own control, but no control is drawn before the panel, so
             // the second half of the test fails.
             button(a, screenPanel(a, c, "Fondo", 1), "Jugar", {0, 0});
         },
         ""},
        {"a panel too faint to see",
         [](App& a, Object& c) {
             // The layout is that of the first case; only the alpha differs, 0.1 against a
             // threshold of 0.3.
             button(a, c, "Salir", {-400, 200});
             button(a, screenPanel(a, c, "Velo", 0.1f), "Si", {0, 0});
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        Object& canvas = testing::makeCanvas(h.app());
        c.build(h.app(), canvas);
        h.step();
        const auto d = openDialog(h.app());
        EXPECT_EQ(d ? d->object->name() : "", c.dialog);
    }
}

}  // namespace
}  // namespace engine
