/*
 * Runs two of the arrow components in a scene holding a single image, with the harness moving time
 * forward by set amounts. The first two tests follow a colour transition from its first frame to
 * its target, and the last checks how a disabled arrow treats press and release.
 */
#include "core/widgets/boton_flecha3_script.h"

#include <gtest/gtest.h>

#include "core/widgets/boton_flecha3.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::Color;

// Builds the scene with a transition of the given length in seconds. The image starts in a dark
// grey that differs from both targets, so the checks can tell a start from an end.
struct Arrow {
    engine::Harness h;
    BotonFlecha3Script* arrow = nullptr;
    engine::Image* image = nullptr;
    explicit Arrow(float length) {
        h.app().registerScene("Prueba", [length](engine::App& app) {
            auto& img = kit::image(kit::screenCanvas(app), "Flecha", {0, 0, 80, 80}, Color::bytes(10, 10, 10));
            auto& a = img.object().addComponent<BotonFlecha3Script>();
            a.colorIdle = Color::bytes(200, 200, 200);
            a.colorPress = Color::bytes(0, 100, 200);
            a.velocidadDeTrasicion = length;
        });
        h.load("Prueba");
        arrow = h.obj("Flecha").getComponent<BotonFlecha3Script>();
        image = h.obj("Flecha").getComponent<engine::Image>();
    }
};

TEST(BotonFlecha3Script, AZeroLengthTransitionShowsTheStartForOneFrameThenTheTarget) {
    Arrow a(0);
    a.arrow->LerpToColorPress();
    // Nothing has moved yet: the sequence writes the starting colour before it first waits for a
    // frame.
    EXPECT_EQ(a.image->color, Color::bytes(10, 10, 10));
    a.h.step();
    EXPECT_EQ(a.image->color, a.arrow->colorPress);
}

TEST(BotonFlecha3Script, ANewTransitionStartsFromTheShownColourAndLastsItsOwnLength) {
    Arrow a(0.5f);
    a.arrow->LerpToColorPress();
    // Half of the 0.5 s has passed, so the colour lies between start and target.
    a.h.advance(0.25);
    const Color midway = a.image->color;
    EXPECT_NE(midway, a.arrow->colorPress);
    a.arrow->LerpToColorIdle();
    EXPECT_EQ(a.image->color, midway);
    // This is 0.7 s after the first start but only 0.45 s after the second, so a t that was not
    // reset would already have ended the fade. The next 0.1 s brings it to 0.55 s, past the
    // length.
    a.h.advance(0.45);
    EXPECT_NE(a.image->color, a.arrow->colorIdle) << "counted from its own start";
    a.h.advance(0.1);
    EXPECT_EQ(a.image->color, a.arrow->colorIdle);
}

TEST(botonFlecha3, DisabledStaysHabilitadoYetIgnoresPressAndRelease) {
    engine::Harness h;
    h.app().registerScene("Prueba", [](engine::App& app) {
        auto& img = kit::image(kit::screenCanvas(app), "Flecha", {0, 0, 80, 80}, Color::white());
        auto& anim = img.object().addComponent<engine::Animator>();
        for (const char* s : {"Select", "Soltar"}) anim.addState(s, engine::AnimClip{});
        img.object().addComponent<botonFlecha3>().deshabilitado = Color::bytes(90, 90, 90);
    });
    h.load("Prueba");
    auto* arrow = h.obj("Flecha").getComponent<botonFlecha3>();
    arrow->Down();
    EXPECT_EQ(h.animState("Flecha"), "Select");
    arrow->Disable();
    arrow->Up();
    // The flag is still true, so it was the hit-testing that stopped Up from playing "Soltar".
    EXPECT_TRUE(arrow->habilitado);
    EXPECT_EQ(h.animState("Flecha"), "Select");
    EXPECT_EQ(h.obj("Flecha").getComponent<engine::Image>()->color, Color::bytes(90, 90, 90));
}

}  // namespace
}  // namespace ondrel
