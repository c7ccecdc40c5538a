/*
 * Takes the fader through its cycle above a button: opening fade, each fade-out, then back to
 * idle. The tap count shows whether a tap got through, and the image's alpha and raycastTarget
 * show the state behind it.
 */
#include "core/widgets/ui_kit.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

TEST(UiKit, TheFaderSwallowsTapsOnlyWhileItDarkensTheScreen) {
    engine::Harness h;
    int taps = 0;
    h.app().registerScene("Prueba", [&](engine::App& app) {
        auto& canvas = kit::screenCanvas(app);
        kit::textButton(canvas, "Boton", "Sí", {0, 0, 300, 90}, [&] { ++taps; });
        kit::fader(app);
    });
    h.load("Prueba");
    auto* img = h.obj("Fader").getComponent<engine::Image>();
    h.advance(0.6);  // the opening fade-in
    EXPECT_FALSE(img->raycastTarget);
    EXPECT_FLOAT_EQ(img->color.a, 0);
    h.tap("Boton");
    EXPECT_EQ(taps, 1);

    struct Case {
        const char* state;
        double length;
    };
    for (Case c : {Case{"Fade_out", 1.0}, Case{"Fade_out_rapido", 0.5}}) {
        SCOPED_TRACE(c.state);
        kit::playState(&h.obj("Fader"), c.state);
        // One step is enough for the event at the fade-out's start, so taps are blocked well
        // before the screen is black.
        h.step();
        EXPECT_TRUE(img->raycastTarget);
        h.tap("Boton");
        EXPECT_EQ(taps, 1) << "the fader takes the tap";
        h.advance(c.length);
        EXPECT_FLOAT_EQ(img->color.a, 1);
        // Clears the fader again, so the second case starts from the same state as the first.
        kit::playState(&h.obj("Fader"), "Idle");
        h.step();
        EXPECT_FALSE(img->raycastTarget);
        EXPECT_FLOAT_EQ(img->color.a, 0);
    }
}

}  // namespace
}  // namespace ondrel
