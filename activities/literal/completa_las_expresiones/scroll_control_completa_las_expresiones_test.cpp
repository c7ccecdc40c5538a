/*
 * Plays the built scene through its controls and checks the dealing of phrases, the start and
 * timing of grading, the layout and the final points. The fixture loads the scene, and its helpers
 * choose a page, link expressions to examples and look up the right answers, so the tests hold for
 * whatever order the shuffles give. Time is advanced to just before and just after an expected
 * event.
 */
#include "activities/literal/completa_las_expresiones/scroll_control_completa_las_expresiones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "activities/literal/completa_las_expresiones/expresion_control.h"
#include "activities/literal/literal_fixture.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

using Control = ScrollControlCompletaLasExpresiones;

class Completa : public LiteralFixture {
protected:
    Control* c = nullptr;
    void SetUp() override {
        h.load("Literalidad_CompletaLasExpresiones");
        c = &component<Control>("Paginas");
        h.step(2);
    }
    ExpresionControl& x(int p, int e) {
        return *c->controlDe(c->objetosIteracion[static_cast<size_t>(p)].expresiones[static_cast<size_t>(e)]);
    }
    int correcta(int p, int e) {
        return c->objetosIteracion[static_cast<size_t>(p)].expresiones[static_cast<size_t>(e)].respuestaCorrecta;
    }
    // Imitates a drag by its calls: press on the expression, enter example k, release. The release
    // must come last, as the link depends on the example entered before it.
    void enlazar(int p, int e, int k) {
        ExpresionControl& m = x(p, e);
        m.down();
        k == 0 ? m.HoverE1() : k == 1 ? m.HoverE2() : m.HoverE3();
        m.up();
    }
    // Links the three expressions of page p all right, or each to the
    // phrase of the next one.
    void responder(int p, bool bien) {
        // For wrong links the answers move round by one: 0 takes that of 1, 1 that of 2, 2 that of
        // 0. The three answers differ, so none is right by chance. Needs a page of three
        // expressions, index 2 to 4.
        for (int e = 0; e < 3; ++e) enlazar(p, e, correcta(p, bien ? e : (e + 1) % 3));
    }
    void irA(int p) {
        c->index->fase = p;
        // The steps let fixedUpdate copy the number into fase, which picks the page to be graded.
        h.step(2);
    }
    float clip(int p, int e) {
        return c->datosIteracion[static_cast<size_t>(3 * p + e)].audioExpresionCompleta->length();
    }
    bool flicker(int p, int e) { return x(p, e).object().getComponent<engine::Animator>()->isCurrent("Flicker"); }
};

TEST_F(Completa, SetUpGivesEachExpressionTheExampleShowingItsPhrase) {
    for (int p = 0; p < 5; ++p)
        for (size_t e = 0; e < c->objetosIteracion[static_cast<size_t>(p)].expresiones.size(); ++e) {
            const int k = correcta(p, static_cast<int>(e));
            ASSERT_GE(k, 0);
            // Looks at the text in the example box, not at a fixed index, since the shuffle
            // decides the box. Expression 0 serves for the whole page because the examples are
            // shared.
            EXPECT_EQ(x(p, 0).e[static_cast<size_t>(k)].texto->text,
                      c->datosIteracion[static_cast<size_t>(3 * p) + e].frase);
        }
    EXPECT_EQ(Control::indiceDeFrase("TextoFrase2"), 2);
    // A name with no eleventh character, a digit out of range and a letter.
    for (const char* malo : {"TextoFrase", "TextoFrase7", "TextoFraseX"})
        EXPECT_EQ(Control::indiceDeFrase(malo), -1) << malo;
    EXPECT_EQ(h.label("NumeroIteracion"), "1/5");
}

// Any record may land on any page: no phrase holds the words of any
// expression outside its blank, so undoing a link blanks only the typed words.
TEST_F(Completa, TheContentIsCompleteAndNoPhraseHoldsAnExpression) {
    EXPECT_FALSE(h.log().contains("Literalidad_CompletaLasExpresiones:"));
    ASSERT_EQ(c->datosIteracion.size(), 15u);
    for (const auto& d : c->datosIteracion) {
        EXPECT_TRUE(d.audioExpresionCompleta) << d.expresion;
        for (const auto& otra : c->datosIteracion)
            EXPECT_EQ(d.frase.find(otra.expresion), std::string::npos) << d.frase << " / " << otra.expresion;
    }
}

TEST_F(Completa, NoGradingWhileOneIsUnlinkedAndPageZerosDistractorsAreWrong) {
    irA(2);
    enlazar(2, 0, correcta(2, 0));
    x(2, 1).down();
    x(2, 1).up();  // released over nothing
    EXPECT_TRUE(x(2, 0).interactuable) << "not graded";
    irA(0);
    std::vector<int> otros{0, 1, 2};
    // Leaves the two distractors of the single-expression page.
    std::erase(otros, correcta(0, 0));
    enlazar(0, 0, otros[0]);
    EXPECT_FALSE(x(0, 0).interactuable) << "graded at once";
    h.advance(1.05);
    EXPECT_EQ(played("error"), 1);
    EXPECT_EQ(c->cantidadDeRespuestasCorrectas, 0);
}

// A page of three all right: clip, green and praise for each; the next
// page 2 s after the last praise.
TEST_F(Completa, APageOfThreeAllRightAndThePraiseRunsOnAcrossPages) {
    irA(2);
    // Praise 4 is "correcto5", so three hits pass the end of the six and wrap to "correcto1".
    c->audioCorrectoSecuencia = 4;
    responder(2, true);
    EXPECT_TRUE(flicker(2, 0));
    EXPECT_FALSE(flicker(2, 1));
    h.advance(1 + clip(2, 0) + 0.3 + 0.05);
    EXPECT_TRUE(x(2, 0).object().childByName("correcto")->activeSelf());
    EXPECT_EQ(played("correcto5"), 1);
    // The second left after the praise, the pause of 1.2 s, then the clip and its 0.3 s; the third
    // expression has 0.5 s instead. The 0.05 s from the first step stays as margin.
    h.advance(1 + 1.2 + clip(2, 1) + 0.3);
    EXPECT_EQ(played("correcto6"), 1);
    h.advance(1 + 1.2 + clip(2, 2) + 0.5);
    EXPECT_EQ(played("correcto1"), 1) << "after the sixth comes the first";
    EXPECT_EQ(c->cantidadDeRespuestasCorrectas, 3);
    // The turn is due 2 s after the last praise: with the margin this stands at 1.95 s, and the
    // next step at 2.15 s.
    h.advance(1.9);
    EXPECT_EQ(played("pagina"), 0);
    h.advance(0.2);
    EXPECT_EQ(played("pagina"), 1);
    EXPECT_TRUE(x(2, 0).lineRenderer->points.empty());
}

TEST_F(Completa, AWrongFirstFlickersTheNextAtOnceAndAWrongLastTurnsASecondLater) {
    irA(3);
    responder(3, false);
    h.advance(1.02);
    EXPECT_EQ(played("error"), 1);
    EXPECT_TRUE(flicker(3, 1)) << "no pause after the error";
    h.advance(1.2);
    EXPECT_EQ(played("error"), 2);
    h.advance(1.2);
    EXPECT_EQ(played("error"), 3);
    // The turn is due 1 s after the last error; this reaches 0.92 s, and the next step 1.12 s.
    h.advance(0.9);
    EXPECT_EQ(played("pagina"), 0);
    h.advance(0.2);
    EXPECT_EQ(played("pagina"), 1);
    EXPECT_EQ(c->cantidadDeRespuestasCorrectas, 0);
}

// The last page: "Fade_out", and 1.5 s later the points of the right links.
// The instruction line stands clear of every box's border on every page,
// those of two rows and of three.
TEST_F(Completa, NoBoxCrossesTheInstructionLine) {
    // Lowest and highest screen y of an object; two opposite corners are enough, and min and max
    // make their order irrelevant.
    auto caja = [](engine::Object& o) {
        engine::Vec2 q[4];
        engine::rectOf(o).screenCorners(q);
        return std::array<float, 2>{std::min(q[0].y, q[2].y), std::max(q[0].y, q[2].y)};
    };
    const float pie = caja(h.obj("Instruccion"))[0];
    for (int p = 0; p < 5; ++p) {
        irA(p);
        h.advance(1.0);
        engine::Object& pagina = *c->objetosIteracion[static_cast<size_t>(p)].expresiones[0].fondoExpresion->parent();
        for (const auto& hijo : pagina.children()) {
            // "Linea1" is the top border, so its upper edge is the highest point of the frame.
            // Children without one are not boxes.
            if (engine::Object* borde = hijo->childByName("Linea1")) {
                EXPECT_LT(caja(*borde)[1], pie) << "page " << p + 1 << ", " << hijo->name();
            }
        }
    }
}

TEST_F(Completa, TheFifthPageEndsWithThePointsOnce) {
    // Six hits set beforehand and a page of wrong links give 6 x 83.333336, the 500 expected
    // below.
    c->cantidadDeRespuestasCorrectas = 6;
    irA(4);
    responder(4, false);
    // 1 s before the first grade, two pauses of 1.2 s and 1 s after the last error make 4.4 s,
    // plus 0.05 s of margin.
    h.advance(1 + 2.4 + 1.05);
    EXPECT_EQ(h.animState("Fader"), "Fade_out");
    h.advance(1.4);
    EXPECT_EQ(h.app().activeSceneName(), "Literalidad_CompletaLasExpresiones");
    h.advance(0.2);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 500);
    EXPECT_EQ(ResultadosController::actividad, 2);
    EXPECT_EQ(ResultadosController::apartado, 2);
}

}  // namespace
}  // namespace ondrel
