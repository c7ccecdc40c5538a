/*
 * Runs the controller's typing sequences in a harness scene and compares the label's text frame by
 * frame. The fixture builds the scene, starts a sequence and samples the label after each step
 * until it settles, so the tests check both the wording and the pace. The blank check is tested
 * directly on strings, without a scene.
 */
#include "activities/literal/escribir_en_blanco.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/literal/entendiendo_refranes/scroll_control_entendiendo_refranes.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

using Control = ScrollControlEntiendiendoRefranes;

// A label and the proverbs controller (with no pages) to run its typing.
struct Typing : ::testing::Test {
    engine::Harness h;
    // Both pointers are set by the scene builder, so they are usable only once the constructor has
    // loaded the scene.
    Control* c = nullptr;
    engine::Text* label = nullptr;
    Typing() {
        h.app().registerScene("Typing", [this](engine::App& app) {
            engine::Object& o = app.createObject("Control");
            c = &o.addComponent<Control>();
            label = &o.addComponent<engine::Text>();
        });
        h.load("Typing");
    }
    // The label's text right after the start and after each later frame,
    // until it stays the same for three frames.
    std::vector<std::string> frames() {
        std::vector<std::string> out{label->text};
        // A change sets the count back to zero, so a pause of one or two frames does not end the
        // sampling; 200 entries is the limit for a text that keeps changing.
        for (int still = 0; still < 3 && out.size() < 200;) {
            h.step();
            still = label->text == out.back() ? still + 1 : 0;
            out.push_back(label->text);
        }
        // Drops the three repeats that ended the loop, so the last entry is the settled text. A
        // label that never changes gives four equal entries and keeps one.
        out.resize(out.size() - 3);
        return out;
    }
    std::vector<std::string> type(const std::string& texto, const std::string& respuesta) {
        label->text = texto;
        c->startSequence(c->EscribirRespuestaCorrecta(engine::Handle<engine::Text>(label), respuesta));
        return frames();
    }
};

TEST_F(Typing, FiveUnderscoresGiveWayToFiveLettersInGreenFrameByFrame) {
    const std::vector<std::string> f = type("Es <color=#00C8FF>_____</color>, ¿verdad?", "feliz");
    // Five erasures and five letters make ten entries. The first already shows four underscores
    // and the green tag, because both changes happen as the sequence starts.
    const std::vector<std::string> want = {
        "Es <color=green>____</color>, ¿verdad?", "Es <color=green>___</color>, ¿verdad?",
        "Es <color=green>__</color>, ¿verdad?",   "Es <color=green>_</color>, ¿verdad?",
        "Es <color=green></color>, ¿verdad?",     "Es <color=green>f</color>, ¿verdad?",
        "Es <color=green>fe</color>, ¿verdad?",   "Es <color=green>fel</color>, ¿verdad?",
        "Es <color=green>feli</color>, ¿verdad?", "Es <color=green>feliz</color>, ¿verdad?",
    };
    EXPECT_EQ(f, want);
}

// Final text and the frames it takes (after the first, shown at once).
TEST_F(Typing, BlanksOfEveryShapeEndWithTheCaptionInTheirPlace) {
    struct Caso {
        const char* texto;
        const char* respuesta;
        const char* final;
        size_t pasos;
    };
    // The count is the length of the blank's span plus that of the answer: "___ ___" is 7 with its
    // space, and "dos" adds 3, giving 10. "niños" counts 5, not its 6 bytes.
    const Caso casos[] = {
        {"Dice <color=#00C8FF>____</color>.", "", "Dice <color=green></color>.", 4},
        {"Son ___ ___ hoy.", "dos", "Son dos hoy.", 10},
        {"Sin color: ____.", "nada", "Sin color: nada.", 8},
        {"<color=#00C8FF>____</color> juntos", "niños", "<color=green>niños</color> juntos", 9},
        {"Él está en el baño de ____.", "mamá", "Él está en el baño de mamá.", 8},
        {"Uno solo: _.", "sí", "Uno solo: sí.", 3},
    };
    for (const Caso& k : casos) {
        const std::vector<std::string> f = type(k.texto, k.respuesta);
        EXPECT_EQ(f.back(), k.final) << k.texto;
        EXPECT_EQ(f.size(), k.pasos) << k.texto;
    }
}

TEST_F(Typing, ASentenceWithoutABlankIsKeptAndLogged) {
    const std::vector<std::string> f = type("<color=#00C8FF>Sin espacio</color>", "algo");
    // The tag keeps its first colour as well: without a blank, the caption must not turn green.
    EXPECT_EQ(f, std::vector<std::string>{"<color=#00C8FF>Sin espacio</color>"});
    // The words are part of the message escribirEnBlanco writes, so rewording it there affects
    // this test.
    EXPECT_TRUE(h.log().contains("no blank"));
}

TEST_F(Typing, TheLineTypewriterShowsOneMoreLetterEveryTwoFrames) {
    c->startSequence(c->EscribirTextoLinea("año", engine::Handle<engine::Text>(label)));
    std::vector<std::string> f{label->text};
    // Seven steps after the first sample give eight entries, two for the empty text and two for
    // each letter.
    for (int k = 0; k < 7; ++k) h.step(), f.push_back(label->text);
    EXPECT_EQ(f, (std::vector<std::string>{"", "", "a", "a", "añ", "añ", "año", "año"}));
}

TEST(Blanco, OneRunOfTwoOrMoreInsideTheColourTag) {
    EXPECT_TRUE(literal::blancoValido("Que <color=#00C8FF>__</color>."));
    // Each string breaks one condition: a single underscore, no tag, a split run, a run before the
    // tag, and a tag left unclosed.
    for (const char* malo : {"Que <color=#00C8FF>_</color>.", "Que ____.", "Que <color=#00C8FF>__ __</color>.",
                             "__ <color=#00C8FF>x</color>", "Que <color=#00C8FF>___"})
        EXPECT_FALSE(literal::blancoValido(malo)) << malo;
}

}  // namespace
}  // namespace ondrel
