/*
 * Drives the dialogue scene by calling the controller's press handlers, or its phases directly,
 * and checks what is visible and when the lock opens. Expected times are sums of the 0.35 s prompt
 * delay, the typing at one character per frame and the 2.4 s wait. Several tests enter a phase
 * directly or set its fields to reach a moment that presses alone would not give, so the order of
 * calls and clock steps matters.
 */
#include "profile/crear_personaje_controller.h"

#include <gtest/gtest.h>

#include "core/widgets/boton.h"
#include "engine/ui/input_field.h"
#include "profile/boton_color.h"
#include "profile/yo_soy_fixture.h"
#include "profile/yo_soy_piezas.h"

namespace ondrel {
namespace {

// Loads the dialogue scene and adds shortcuts; toPhase walks there with presses and returns with
// the lock open.
struct Dialogo : testing::YoSoy {
    Dialogo() : YoSoy(kYoSoyDialogoScene) {}
    crearPersonajeController& d() { return *h.obj("CrearPersonaje").getComponent<crearPersonajeController>(); }
    // Runs until back and continue open; the seconds that took.
    double untilOpen() {
        double t = 0;
        // The 10 s cap turns a lock that never opens into a failed check instead of an endless
        // loop. An open lock gives 0.
        while (d().noDejar == 1 && t < 10) {
            h.step();
            t += h.app().frameDt();
        }
        return t;
    }
    bool enabled(const char* boton) { return any(boton).getComponent<Boton>()->interactable(); }
    size_t sounds() { return h.sounds().size(); }
    void name(const std::string& s) { any("InputNombre").getComponent<engine::InputField>()->setText(s); }
    // Phase 2 with its lock open, then on with a name.
    void toPhase(int n) {
        d().botonMujerRelease();
        // Phase 2's prompt needs about 0.35 + 14/60 + 2.4 = 2.98 s, so 4 s leaves its lock open.
        h.advance(4);
        if (n == 2) return;
        name("Ana");
        d().botonContinuarDown();
        untilOpen();
        for (int f = 3; f < n; ++f) {
            // Phase 3 needs no swatch; from phase 4 on one must be selected or continue does
            // nothing. For n = 5 the loop leaves phase 3, then selects in ColorPelo1 and leaves
            // phase 4.
            if (f >= 4) yosoy::seleccionarEnFila(any(kFilas[f - 4]));
            d().botonContinuarDown();
            // Gives the transition time to call the next phase before the lock is watched.
            h.advance(0.1);
            untilOpen();
        }
    }
    static constexpr const char* kFilas[] = {"ColorPelo1", "ColorPiel1", "ColorOjos1", "ColorFavorito1"};
};

TEST(crearPersonajeController, ThePromptsTypeWithoutTheirLastCharacter) {
    Dialogo y;
    // The dropped character is the colon here; in phase 2 it is the space after it.
    EXPECT_EQ(y.h.label("TextoGloboDialogo"), "Yo soy");
    y.toPhase(2);
    EXPECT_EQ(y.h.label("TextoGloboDialogo"), "Mi nombre es:");
}

TEST(crearPersonajeController, ContinueInPhaseTwoNeedsANameAndShowsItOnTheFigure) {
    Dialogo y;
    y.toPhase(2);
    size_t before = y.sounds();
    y.d().botonContinuarDown();
    // The sound plays even though the missing name keeps the phase and the open lock unchanged.
    EXPECT_EQ(y.sounds(), before + 1);
    EXPECT_EQ(y.h.sounds().back().clip, "continuar");
    EXPECT_EQ(y.d().fase, 2);
    EXPECT_EQ(y.d().noDejar, 0);
    y.name("Ana");
    y.d().botonContinuarDown();
    EXPECT_EQ(y.d().fase, 3);
    EXPECT_EQ(y.h.label("NombrePersonaje"), "Ana");
    EXPECT_EQ(y.any("BotonSiNo").getComponent<BotonSiNoScript>()->nombre, "Ana");
    // Locked until the phase-3 prompt is typed and 2.4 s more have passed.
    y.h.advance(1);
    before = y.sounds();
    y.d().botonContinuarDown();
    y.d().BotonAtras();
    EXPECT_EQ(y.sounds(), before);
    EXPECT_EQ(y.d().fase, 3);
    EXPECT_FALSE(y.enabled("BotonContinuar"));
    // Adds the second already spent above, so the total counts from the press.
    const double open = 1 + y.untilOpen();
    // The prompt has 17 code points and shows up to 16 of them: 0.35 + 0.27 + 2.4 is about 3.02 s.
    EXPECT_NEAR(open, 0.35 + 16 / 60.0 + 2.4, 0.05);
    EXPECT_TRUE(y.enabled("BotonContinuar"));
}

TEST(crearPersonajeController, BackInPhaseTwoReturnsToPhaseOneAndHidesBothButtons) {
    Dialogo y;
    y.toPhase(2);
    y.d().BotonAtras();
    EXPECT_EQ(y.d().fase, 1);
    for (const char* boton : {"BotonAtras", "BotonContinuar"}) {
        EXPECT_EQ(y.any(boton).getComponent<engine::Animator>()->current(), "Desaparecer") << boton;
        EXPECT_FALSE(y.any(boton).activeSelf()) << boton;
    }
    EXPECT_EQ(y.d().noDejar, 0) << "back in phase 2 leaves the lock open";
}

TEST(crearPersonajeController, PhaseThreeWithoutAGenderPressHoldsMujer) {
    Dialogo y;
    // Set by hand, so no gender button has run and hombre keeps its initial false.
    y.d().fase = 2;
    y.d().Fase3();
    EXPECT_EQ(y.any("BotonSiNo").getComponent<BotonSiNoScript>()->genero, "Mujer");
    EXPECT_TRUE(y.any("PersonajeMujer").activeSelf());
    EXPECT_FALSE(y.any("PersonajeHombre").activeSelf());
}

TEST(crearPersonajeController, BackFromSkinToHairShowsTheHairLaterAndStaysLockedUntilItsPromptEnds) {
    Dialogo y;
    y.toPhase(5);
    ASSERT_EQ(y.d().fase, 5);
    y.h.advance(1.2);
    ASSERT_TRUE(y.any("ColoresPiel").activeSelf());
    y.d().BotonAtras();
    EXPECT_EQ(y.d().fase, 4);
    EXPECT_FALSE(y.any("ColoresPiel").activeSelf());
    // The hair colours are due at 0.8 s: still hidden at 0.75 s, shown at 0.85 s.
    y.h.advance(0.75);
    EXPECT_FALSE(y.any("ColoresPelo").activeSelf());
    y.h.advance(0.1);
    EXPECT_TRUE(y.any("ColoresPelo").activeSelf());
    EXPECT_FALSE(y.enabled("BotonAtras"));
    const double open = 0.85 + y.untilOpen();
    // 20 characters shown: 0.35 + 0.33 + 2.4 is about 3.08 s after back.
    EXPECT_NEAR(open, 0.35 + 20 / 60.0 + 2.4, 0.05) << "\"Mi pelo es de color:\" and 2.4 s";
    EXPECT_EQ(y.h.label("TextoGloboDialogo"), "Mi pelo es de color:");
    EXPECT_TRUE(y.enabled("BotonAtras"));
}

// Back moves the phase controller back too, so its next forward
// transition plays and the dialogue reaches phase 5 every time.
TEST(crearPersonajeController, BackFromFiveToFourThenForwardReachesFiveEachTime) {
    Dialogo y;
    y.toPhase(5);
    // The second pass starts from the state the first one left, which a phase controller stuck in
    // phase 5 would reveal.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        y.h.tap("BotonAtras");
        y.untilOpen();
        EXPECT_EQ(y.d().fase, 4);
        y.h.tap("BotonContinuar");
        y.h.advance(0.1);
        EXPECT_EQ(y.d().fase, 5);
        EXPECT_EQ(y.h.animState("CrearPersonaje"), "TransicionFase4a5");
        y.untilOpen();
        EXPECT_EQ(y.h.label("TextoGloboDialogo"), "Mi piel es de color:");
    }
}

// The height bar comes 0.6 s into phase 3 and only then: a phase left
// sooner takes its bar along.
TEST(crearPersonajeController, TheHeightBarShowsInPhaseThreeAndEndsWithIt) {
    const struct {
        const char* como;
        void (crearPersonajeController::*despues)();  // null: phase 3 stays
        bool barra;
    } casos[] = {{"phase 3 stays", nullptr, true},
                 {"on to phase 4", &crearPersonajeController::Fase4, false},
                 {"back to phase 2", &crearPersonajeController::Fase2, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        Dialogo y;
        y.toPhase(3);
        // Re-enters phase 3 from phase 2, so the bar starts hidden and its 0.6 s begin anew.
        y.d().Fase2();
        y.h.advance(1);
        y.d().Fase3();
        // 0.3 s is before the bar is due; the further second goes well past it.
        y.h.advance(0.3);
        if (c.despues) (y.d().*c.despues)();
        y.h.advance(1);
        EXPECT_EQ(y.any("ScrollAltura").activeSelf(), c.barra);
    }
}

// Continue in phase 3 opens with phase 3's own prompt: phase 2's, which
// the child left while it waited, opens nothing and shows nothing later.
TEST(crearPersonajeController, APromptLeftWithItsPhaseOpensNoLockInTheNext) {
    Dialogo y;
    y.d().botonMujerRelease();
    y.h.advance(2.5);  // phase 2's prompt is typed; its 2.4 s run on
    y.name("Ana");
    // Accepted although phase 2's prompt is still in its wait, because the gender press does not
    // set noDejar.
    y.d().botonContinuarDown();
    ASSERT_EQ(y.d().fase, 3);
    double t = 0;
    for (; y.d().fase == 3 && t < 5; t += y.h.app().frameDt()) {
        // Pressed on every frame, so the loop ends at the first press the lock lets through. Phase
        // 2's leftover unlock would have come after about 0.48 s.
        y.d().botonContinuarDown();
        y.h.step();
    }
    EXPECT_NEAR(t, 0.35 + 16 / 60.0 + 2.4, 0.05);
    y.h.advance(1);
    EXPECT_EQ(y.d().fase, 4);
    EXPECT_FALSE(y.any("ScrollAltura").activeSelf());
}

TEST(crearPersonajeController, APromptCutOffStillOpensTheLockLater) {
    Dialogo y;
    y.toPhase(3);
    // Fase4 does not close the lock itself; the press handlers do that, and none is used here.
    y.d().noDejar = 1;
    y.d().fase = 3;
    y.d().Fase4();  // its prompt waits 0.35 s
    y.h.advance(0.1);
    // Assigning fase directly skips nuevaFase, so the waiting prompt stays alive and meets the
    // changed phase.
    y.d().fase = 9;  // the phase moved on before the typing began
    y.h.advance(0.3);
    // Typing starts at 0.35 s, writes the empty prefix, sees phase 9 and stops.
    EXPECT_EQ(y.h.label("TextoGloboDialogo"), "") << "the prefix it reached";
    EXPECT_EQ(y.d().noDejar, 1);
    // Reaches 2.85 s, past the unlock at 0.35 + 2.4 = 2.75 s.
    y.h.advance(2.45);
    EXPECT_EQ(y.d().noDejar, 0);
}

}  // namespace
}  // namespace ondrel
