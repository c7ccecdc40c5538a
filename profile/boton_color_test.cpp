/*
 * Drives the hair swatches in the character builder scene and checks what a press leaves behind:
 * the frame, the paint on both figures, the stored text, the continue button and the phase. Most
 * tests call the swatch directly; the last goes through the row helper, which also deselects the
 * neighbours. Each test sets the swatch colours it relies on, so the expected texts follow from
 * the test itself.
 */
#include "profile/boton_color.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "profile/yo_soy_fixture.h"
#include "profile/yo_soy_piezas.h"

namespace ondrel {
namespace {

using engine::Color;
using testing::YoSoy;

// Shortcuts to the pieces of a swatch: its first child is the colour, and that one's first child
// the frame. Lookups aren't checked for null, so a renamed or moved piece crashes the test instead
// of failing an expectation.
struct Swatches : YoSoy {
    engine::Object& swatch(int i) { return any("ColorPelo" + std::to_string(i)); }
    BotonColor& pelo(int i) { return *swatch(i).getComponent<BotonColor>(); }
    engine::Image& color(int i) { return *swatch(i).child(0)->getComponent<engine::Image>(); }
    float frame(int i) { return swatch(i).child(0)->child(0)->getComponent<engine::Image>()->color.a; }
    Color hair(const char* figure) { return any(figure).childByName("Pelo")->getComponent<engine::Image>()->color; }
};

TEST(BotonColor, AFirstPressFramesTheSwatchPaintsBothFiguresHoldsTheTextAndOffersContinue) {
    Swatches s;
    s.color(1).color = {0.5f, 0.25f, 0, 1};
    s.pelo(1).Select();
    EXPECT_TRUE(s.pelo(1).selected);
    EXPECT_EQ(s.siNo().colorPelo, "RGBA(0.500, 0.250, 0.000, 1.000)");
    EXPECT_EQ(s.hair("PersonajeHombre"), Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(s.hair("PersonajeMujer"), Color(0.5f, 0.25f, 0, 1));
    // Channels above 1 are kept unclamped in the component.
    EXPECT_EQ(s.swatch(1).child(0)->child(0)->getComponent<engine::Image>()->color, Color(0, 200, 250, 1));
    EXPECT_EQ(s.h.animState("BotonContinuar"), "Aparecer");
    EXPECT_EQ(s.controller().fase, 1) << "the first press does not advance";
}

TEST(BotonColor, ContinueComesUpOnlyFromIdleOrHidden) {
    for (const char* state : {"Idle", "Desaparecer", "Aparecer"}) {
        SCOPED_TRACE(state);
        // A new scene for each state, so no selection carries over from the row before.
        Swatches s;
        s.h.obj("BotonContinuar").getComponent<engine::Animator>()->play(state);
        s.h.step();
        // Taken after a step, so that a restart during Select would show as a different time.
        const float before = s.h.obj("BotonContinuar").getComponent<engine::Animator>()->stateTime();
        s.pelo(2).Select();
        EXPECT_EQ(s.h.animState("BotonContinuar"), "Aparecer");
        if (std::string(state) == "Aparecer") {
            EXPECT_EQ(s.h.obj("BotonContinuar").getComponent<engine::Animator>()->stateTime(), before)
                << "not restarted";
        }
    }
}

TEST(BotonColor, ASecondPressAdvancesWithoutReadingTheColourAgain) {
    Swatches s;
    s.color(3).color = {0.5f, 0.25f, 0, 1};
    s.pelo(3).Select();
    // Turned blue between the presses: the text checked at the end still holds the first colour,
    // which proves the second press didn't read it.
    s.color(3).color = {0, 0, 1, 1};
    s.pelo(3).Select();
    // The scene starts in phase 1, and the hair step takes it straight to 5.
    EXPECT_EQ(s.controller().fase, 5);
    EXPECT_EQ(s.transition(), "TransicionFase4a5");
    EXPECT_EQ(s.siNo().colorPelo, "RGBA(0.500, 0.250, 0.000, 1.000)");
}

TEST(BotonColor, AHoveredSwatchIsStoredAndPaintedOpaque) {
    Swatches s;
    s.color(4).color = {0.2f, 0.4f, 0.6f, 1};
    s.pelo(4).Hover();
    EXPECT_FLOAT_EQ(s.color(4).color.a, 0.7f);
    // Pressed while still at alpha 0.7, yet the swatch, the figure and the text all come out at 1.
    s.pelo(4).Select();
    EXPECT_EQ(s.color(4).color.a, 1);
    EXPECT_EQ(s.hair("PersonajeHombre").a, 1);
    EXPECT_EQ(s.siNo().colorPelo, "RGBA(0.200, 0.400, 0.600, 1.000)");
    // Hover and Exit also work on a selected swatch, and Exit brings back full alpha.
    s.pelo(4).Hover();
    s.pelo(4).Exit();
    EXPECT_EQ(s.color(4).color.a, 1);
}

TEST(BotonColor, NotSelectedClearsTheFrameOnlyOfASelectedSwatch) {
    Swatches s;
    // Never selected, so this call returns early; the frame was already at alpha 0.
    s.pelo(5).NotSelected();
    EXPECT_FALSE(s.pelo(5).selected);
    EXPECT_EQ(s.frame(5), 0);
    s.pelo(5).Select();
    s.pelo(5).NotSelected();
    EXPECT_FALSE(s.pelo(5).selected);
    EXPECT_EQ(s.frame(5), 0);
}

// A press on the row clears the others first: A, B, then A again selects
// A anew (stored and painted), and only a second press on A advances.
TEST(BotonColor, TheRowIsARadioGroupAThenBThenASelectsA) {
    Swatches s;
    s.color(1).color = {1, 0, 0, 1};
    s.color(2).color = {0, 1, 0, 1};
    // The press on 2 deselects 1, so the third press counts as a first one for 1 and the phase
    // stays at 1.
    for (int i : {1, 2, 1}) yosoy::seleccionarEnFila(s.swatch(i));
    EXPECT_EQ(s.controller().fase, 1);
    EXPECT_EQ(s.siNo().colorPelo, "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(s.hair("PersonajeMujer"), Color(1, 0, 0, 1));
    EXPECT_TRUE(s.pelo(1).selected);
    EXPECT_FALSE(s.pelo(2).selected);
    EXPECT_EQ(s.frame(1), 1);
    EXPECT_EQ(s.frame(2), 0);
    // Swatch 1 is still selected here, so the helper must not clear it before pressing, or the
    // phase would never reach 5.
    yosoy::seleccionarEnFila(s.swatch(1));
    EXPECT_EQ(s.controller().fase, 5);
}

}  // namespace
}  // namespace ondrel
