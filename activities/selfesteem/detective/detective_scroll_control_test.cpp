/*
 * Plays an eleven-page word game through its on-screen letter buttons and checks typed text,
 * colours, locks, page turns and final points. The fixture registers a scene under a name of its
 * own, builds the real one and swaps in short words, so a full run needs few taps. Tests type with
 * teclas(), move the clock with h.advance() and then read labels or the control's fields. The
 * waits are part of the tests, because pages turn and locks open by time. Page objects count from
 * 1, while the control's arrays count words from 0.
 */
#include "activities/selfesteem/detective/detective_scroll_control.h"

#include <string>
#include <vector>

#include "activities/selfesteem/selfesteem_fixture.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using Control = DetectiveScrollControl;
const std::string kCian = "<color=#00C8FF>";

// r is the answer and o the scrambled form on show: "Soy ", "único", "nicoú", "." give the phrase
// "Soy nicoú." with only nicoú inside the colour tag. The text on either side is also kept as a
// pair, without the tag.
Control::DatosIteraciones palabra(const std::string& antes, const std::string& r, const std::string& o,
                                  const std::string& despues) {
    return {{antes + kCian + o + "</color>" + despues}, {r}, {o}, {{antes, despues}}};
}

// The real scene with small content: "Valora" on pages 1-3, "único" on
// pages 4-5, one-letter words after them ("a" on pages 6-9; "a" then "b"
// on pages 10-11).
class Detective : public SelfEsteemFixture {
protected:
    Detective() {
        h.app().registerScene("DetectivePrueba", [](engine::App& app) {
            buildAutoestimaDetective(app);
            // The words are replaced inside the scene builder, so they are in place before the
            // constructor's first step, and again on every reload of the scene.
            Control& c = *app.find("DetectiveScrollControl")->getComponent<Control>();
            c.datosIteraciones1a3.assign(3, palabra("", "Valora", "raVola", " lo bueno."));
            c.datosIteraciones4a5.assign(2, palabra("Soy ", "único", "nicoú", "."));
            c.datosIteraciones6a9.assign(4, palabra("Soy ", "a", "x", "."));
            // One phrase with two answers: the lists of answers, scrambled forms and surrounding
            // texts each need one entry per word, in the same order.
            Control::DatosIteraciones dos = {{"x y"}, {"a", "b"}, {"x", "y"}, {{"", " y"}, {"a y ", ""}}};
            c.datosIteraciones10a11.assign(2, dos);
        });
        h.load("DetectivePrueba");
        h.step();
    }
    Control& c() { return component<Control>("DetectiveScrollControl"); }
    // Takes lowercase a to z only, since each character is shifted to its capital to form a button
    // name: 'v' taps ButtonV. Accented answers are therefore typed without the accent.
    void teclas(const std::string& letras) {
        for (char ch : letras) {
            std::string boton = "Button";
            boton.push_back(static_cast<char>(ch - 'a' + 'A'));
            tap(boton);
        }
    }
    std::string frase(int pagina) {
        return at("Pagina" + std::to_string(pagina) + "/TextoFrase").getComponent<engine::Text>()->text;
    }
    engine::Color linea() { return h.obj("Linea1").getComponent<engine::Image>()->color; }
    // Answers pages 1-9 right and waits out each praise.
    void hastaPagina10() {
        // The comma keeps the typing and the wait in one loop body. The wait grows with the page
        // group, and typing before the page has turned would not reach the next word.
        for (int p = 0; p < 3; ++p) teclas("valora"), h.advance(2.1);
        for (int p = 0; p < 2; ++p) teclas("unico"), h.advance(3.1);
        for (int p = 0; p < 4; ++p) teclas("a"), h.advance(4.3);
    }
};

TEST_F(Detective, FirstLetterRulesAndBackspace) {
    teclas("vv");
    // The same key gives V and then v: the first letter follows the capital of the answer, the
    // later ones stay small.
    EXPECT_EQ(c().textoEscrito[0], U"Vv");
    tap("Borrar");
    EXPECT_EQ(c().textoEscrito[0], U"V");
    EXPECT_EQ(c().iteracion[0], 1);
    // Typed letters replace scrambled ones by position: V has taken the place of the r in raVola,
    // so aVola is left, each letter in its own cyan tag.
    EXPECT_EQ(frase(1), "<color=#FF8F3E>V" + kCian + "a</color>" + kCian + "V</color>" + kCian + "o</color>" + kCian +
                            "l</color>" + kCian + "a</color></color> lo bueno.");
    EXPECT_EQ(played("boton"), 1);
    teclas("alora");
    EXPECT_EQ(linea(), (engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(c().sumaAciertos, 1);
    h.advance(2.1);
    EXPECT_EQ(h.label("TextoFase"), "2/11");
    for (int p = 0; p < 2; ++p) teclas("valora"), h.advance(2.1);
    teclas("u");
    // Slot 3 is the first word of page 4; the plain U key yields the accented letter that opens
    // its answer.
    EXPECT_EQ(c().textoEscrito[3], U"ú");
    teclas("nico");
    EXPECT_FLOAT_EQ(c().sumaAciertos, 4);
}

TEST_F(Detective, AWrongWordIsResetOneSecondLater) {
    teclas("valoro");
    EXPECT_EQ(c().intentos[0], 1);
    EXPECT_EQ(linea(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(played("intentalo1") + played("intentalo2"), 1);
    const int clicks = played("click");
    teclas("v");  // locked: no sound, no letter
    EXPECT_EQ(played("click"), clicks);
    // 0.9 s and then 0.15 s straddle the one-second mark: the wrong word must still stand at the
    // first check and be gone at the second.
    h.advance(0.9);
    EXPECT_EQ(c().textoEscrito[0], U"Valoro");
    h.advance(0.15);
    EXPECT_EQ(frase(1), kCian + "raVola</color> lo bueno.");
    EXPECT_EQ(c().textoEscrito[0], U"");
    EXPECT_EQ(c().iteracion[0], 0);
    EXPECT_EQ(linea(), (engine::Color{0, 0.29f, 0.6f, 1}));
    teclas("valora");
    // The right answer after one failed try adds half a point instead of a whole one.
    EXPECT_FLOAT_EQ(c().sumaAciertos, 0.5f);
}

TEST_F(Detective, PageTenKeepsItsPageForTheSecondWord) {
    hastaPagina10();
    ASSERT_EQ(h.label("TextoFase"), "10/11");
    teclas("a");
    EXPECT_EQ(c().controlPalabrasIteracion10, 1);
    h.advance(1.1);
    EXPECT_EQ(h.label("TextoFase"), "10/11");
    // Page index 9 owns slots 9 and 10, one per word; once the first is right the page maps to
    // slot 10 without turning.
    EXPECT_EQ(c().slotDe(9), 10);
    teclas("b");
    h.advance(5.0);
    EXPECT_EQ(h.label("TextoFase"), "10/11");
    h.advance(0.2);
    EXPECT_EQ(h.label("TextoFase"), "11/11");
    teclas("a");
    h.advance(1.1);
    teclas("b");
    // The last word has its praise wait of about 5.1 s and then about 1.1 s more before the
    // results scene is active.
    h.advance(5.1 + 1.1);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(ResultadosController::actividad, 7);
}

TEST_F(Detective, AFinishedWordTakesNoKey) {
    teclas("valora");
    h.advance(3.0);
    // Page 1 was solved and left behind, so going back shows a finished word; neither a letter nor
    // the erase button may alter it or the score.
    c().scroll->ScrollBack();  // as a swipe back would
    h.advance(1.0);
    ASSERT_EQ(h.label("TextoFase"), "1/11");
    const std::string antes = frase(1);
    teclas("a");
    tap("Borrar");
    EXPECT_EQ(frase(1), antes);
    EXPECT_EQ(c().textoEscrito[0], U"Valora");
    EXPECT_FLOAT_EQ(c().sumaAciertos, 1);
}

TEST_F(Detective, ACursorPastItsLettersTakesNoKey) {
    // With one letter left in the list, V fills position 0 and moves the cursor to 1, past the
    // end, so the next key must be dropped, not indexed.
    c().almacenadorDePalabras[0].letrasIteracion[0] = std::u32string(U"r");  // shorter than its answer
    teclas("va");
    EXPECT_EQ(c().textoEscrito[0], U"V");
    EXPECT_EQ(c().iteracion[0], 1);
}

// Each row: failed tries of the first words; the rest right at once.
TEST_F(Detective, PointsFromFailedTries) {
    // The rows fit 13 words sharing 1000 points, each worth 1/(fails + 1). One fail gives 12.5/13,
    // or 961.5, and 962 is expected; three give 12.25/13, or 942.3, and 943 is expected.
    const std::vector<std::pair<std::vector<int>, int>> filas = {{{}, 1000},
                                                                 {{1}, 962},
                                                                 {{2}, 949},
                                                                 {{3}, 943},
                                                                 {{1, 1}, 924},
                                                                 {{1, 1, 1, 1, 1, 1}, 770},
                                                                 {std::vector<int>(13, 1), 501}};
    for (const auto& [fallos, puntos] : filas) {
        h.load("DetectivePrueba");
        h.step();
        // Failed tries are written straight into the counters by word slot, which spares typing
        // wrong words and waiting out each reset. The reload above gives every row fresh counters.
        for (size_t i = 0; i < fallos.size(); ++i) c().intentos[i] = fallos[i];
        hastaPagina10();
        teclas("a");
        h.advance(1.1);
        teclas("b");
        h.advance(5.2);
        teclas("a");
        h.advance(1.1);
        teclas("b");
        h.advance(6.2);
        ASSERT_EQ(h.app().activeSceneName(), "Resultados");
        EXPECT_EQ(ResultadosController::puntos, puntos);
    }
}

}  // namespace
}  // namespace ondrel
