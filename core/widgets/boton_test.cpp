/*
 * Checks the kit's text button through its colours, label scale, sounds and click count, and the
 * continue component that can disable it. ButtonScreen builds the scene the tests share. Some
 * tests press through the harness, as a pointer would, while others call the handlers directly to
 * reach one state at a time.
 */
#include "core/widgets/boton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/widgets/boton_continuar_opciones.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Color;

// The contrast ratio of two colours (relative luminance, sRGB).
double contraste(Color a, Color b) {
    // Undoes the sRGB curve, because luminance is a sum of linear light. The curve is a straight
    // line near black and a power above 0.04045.
    auto lin = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto lum = [&](Color c) { return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b); };
    const double la = lum(a), lb = lum(b);
    // Dividing the lighter by the darker makes the order of a and b irrelevant. White on black
    // gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A kit text button on a screen with a fader; counts its clicks.
struct ButtonScreen {
    engine::Harness h;
    int clicks = 0;
    explicit ButtonScreen(std::string name = "BotonContinuar", std::string clip = "boton") {
        // name and clip are copied into the builder, but the click handler keeps this, so a
        // ButtonScreen must stay where it was constructed.
        h.app().registerScene("Prueba", [this, name, clip](engine::App& app) {
            auto& canvas = kit::screenCanvas(app);
            kit::ButtonStyle style;
            style.clip = clip;
            kit::textButton(
                canvas, name, "Continuar", {0, 0, 300, 90}, [this] { ++clicks; }, style);
            kit::fader(app);
        });
        h.load("Prueba");
        boton = h.obj(name).getComponent<Boton>();
    }
    Color image() const { return boton->object().getComponent<engine::Image>()->color; }
    Color text() const { return boton->texto->getComponent<engine::Text>()->color; }
    float scale() const { return boton->texto->transform.localScale.x; }
    Boton* boton = nullptr;
};

TEST(Boton, AButtonThatIsNotInteractableIgnoresThePointer) {
    ButtonScreen s;
    // Only the engine Button is switched off, without Boton::Disable, so the image is expected to
    // keep its normal colour.
    s.boton->object().getComponent<engine::Button>()->interactable = false;
    const auto before = s.h.sounds().size();
    // Calling the handlers directly bypasses the harness's pointer handling, so each one has to
    // refuse by itself.
    for (auto handler : {&Boton::Enter, &Boton::Down, &Boton::Exit, &Boton::Up}) {
        (s.boton->*handler)();
        EXPECT_EQ(s.image(), kit::color::boton);
        EXPECT_FLOAT_EQ(s.scale(), 1);
    }
    EXPECT_EQ(s.h.sounds().size(), before);
}

TEST(Boton, PressGivesColourGrowthAndTheClickAtTheFeedbackVolume) {
    for (bool withSound : {true, false}) {
        SCOPED_TRACE(withSound);
        // An empty clip name makes a silent button; colour, growth and click must be the same
        // without the sound.
        ButtonScreen s("Boton", withSound ? "boton" : "");
        engine::PrefsStore::current().setFloat("VolumenRetroalimentacion", 0.45f);  // read at the press
        s.h.press("Boton");
        EXPECT_EQ(s.image(), kit::color::botonSeleccionado);
        EXPECT_FLOAT_EQ(s.scale(), 1.07f);
        ASSERT_EQ(s.h.sounds().size(), withSound ? 1u : 0u);
        if (withSound) {
            EXPECT_FLOAT_EQ(s.h.sounds()[0].volume, 0.45f);
        }
        s.h.release("Boton");
        EXPECT_EQ(s.image(), kit::color::boton);
        EXPECT_FLOAT_EQ(s.scale(), 1);
        EXPECT_EQ(s.clicks, 1);
    }
}

TEST(Boton, DisableWhileHeldRestoresTheLabelAndTheReleaseDoesNothing) {
    ButtonScreen s;
    s.h.press("BotonContinuar");
    s.boton->Disable();
    // The press had enlarged the label, and the refused release will not shrink it, so Disable
    // itself has to restore the scale.
    EXPECT_FLOAT_EQ(s.scale(), 1);
    EXPECT_EQ(s.image(), kit::color::botonDeshabilitado);
    EXPECT_GE(contraste(s.text(), s.image()), 3) << "the disabled label stays readable";
    s.h.release("BotonContinuar");
    EXPECT_EQ(s.image(), kit::color::botonDeshabilitado);
    EXPECT_EQ(s.clicks, 0);
    s.boton->Enable();
    // A full tap after Enable counts one click, which shows that the interrupted press left
    // nothing behind.
    s.h.tap("BotonContinuar");
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.text(), kit::color::textoClaro);
}

TEST(Boton, TheLabelStaysReadableInEveryState) {
    ButtonScreen s;
    // The handlers run in this order on one button, each starting from the state the last one
    // left. Disable stands at the end because a disabled button would ignore the pointer handlers
    // after it.
    const std::pair<const char*, void (Boton::*)()> estados[] = {{"pointer over", &Boton::Enter},
                                                                 {"pressed", &Boton::Down},
                                                                 {"released", &Boton::Up},
                                                                 {"left", &Boton::Exit},
                                                                 {"disabled", &Boton::Disable}};
    for (const auto& [estado, handler] : estados) {
        (s.boton->*handler)();
        // A ratio of 3 is the lowest accepted between label and background, measured on the
        // colours really shown.
        EXPECT_GE(contraste(s.text(), s.image()), 3) << estado;
    }
}

TEST(BotonContinuarOpciones, FadesQuicklyAndDisablesOnlyTheContinueButton) {
    for (const char* name : {"BotonContinuar", "OtroBoton"}) {
        SCOPED_TRACE(name);
        ButtonScreen s(name);
        // The component is added after loading and given the scene's fader by hand, then Release
        // is called directly, so the button's own click plays no part.
        auto& c = s.boton->object().addComponent<BotonContinuarOpciones>();
        c.Fader = engine::Handle<engine::Object>(&s.h.obj("Fader"));
        c.Release();
        EXPECT_EQ(s.h.animState("Fader"), "Fade_out_rapido");
        // The fade is expected for both names, but only "BotonContinuar" ends up not interactable;
        // "OtroBoton" stays usable.
        EXPECT_EQ(s.boton->interactable(), std::string(name) != "BotonContinuar");
    }
}

}  // namespace
}  // namespace ondrel
