// The summary typewriter on the stepped clock: the frame a line completes
// and the one the next starts, for each questionnaire's pause; a skip
// request while typing, in the pause, and in the frame after the pause.
#include "activities/selfesteem/cuestionario_comun/escritura_resumen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/testing/harness.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"

namespace ondrel::autoestima {
namespace {

// Runs the sequence and also owns the flag, which therefore lives as long as the sequence that
// refers to it.
class Maquina : public engine::Component {
public:
    bool adelantar = false;
    int clicks = 0;
    int siguienteEn = -1;  // frame count when the next line started
};

class EscrituraResumenTest : public ::testing::Test {
protected:
    EscrituraResumenTest() {
        h.app().registerScene("T", [](engine::App& a) {
            engine::Object& o = a.createObject("Linea");
            o.addComponent<engine::Text>();
            o.addComponent<Maquina>();
        });
        h.load("T");
        m = h.obj("Linea").getComponent<Maquina>();
        linea = engine::Handle<engine::Text>(h.obj("Linea").getComponent<engine::Text>());
    }
    // Starts typing in the current frame, counted as frame 1.
    void escribir(const std::string& texto, PausaResumen p, bool escapar = false) {
        // A sequence runs up to its first wait as soon as it starts, so the empty first prefix
        // already shows in this frame, counted as 1.
        inicio = h.app().time().frameCount;
        m->startSequence(escribirResultado(
            texto, linea, m->adelantar, p, [this] { ++m->clicks; },
            [this] { m->siguienteEn = static_cast<int>(h.app().time().frameCount - inicio) + 1; }, escapar));
    }
    int frame() { return static_cast<int>(h.app().time().frameCount - inicio) + 1; }
    // Steps until the text shows in full; returns that frame.
    int completa(const std::string& texto) {
        // The limit of 200 steps turns a line that never completes into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 200 && linea->text != texto; ++i) h.step();
        return frame();
    }

    engine::Harness h;
    Maquina* m = nullptr;
    engine::Handle<engine::Text> linea;
    uint64_t inicio = 0;
};

TEST_F(EscrituraResumenTest, LineCompletesAfterOneFramePerCharacterAndTheNextFollowsItsPause) {
    struct Caso {
        const char* donde;
        std::string texto;
        PausaResumen pausa;
        // The line completes in frame n * framesPorLetra + 1, and the next starts framesPorLetra +
        // vigilados + ciegos frames later. 20 characters with {16, 1} give 21 and 21 + 1 + 16 + 1
        // = 39; 11 characters at two frames each give 23 and 25.
        int completa, siguiente;
    };
    const Caso casos[] = {
        {"what I like, 20 characters", "Tema favorito: Leer!", {16, 1}, 21, 21 + 18},
        {"what I find difficult", "Tema favorito: Leer!", {5, 0}, 21, 21 + 6},
        {"my skills", "Leer libros", {16, 1}, 12, 30},
        {"what I prefer", "Leer libros", {17, 0}, 12, 12 + 18},
        {"ñ counts once", "Piñata", {16, 1}, 7, 7 + 18},
        {"earlier camera screen, one every two frames", "Leer libros", {0, 0, 2}, 23, 25},
        {"ñ counts once, two frames each", "Piñata", {0, 0, 2}, 13, 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        // Back to "not started", or the wait loop below would end at once with the previous case's
        // frame.
        m->siguienteEn = -1;
        escribir(c.texto, c.pausa);
        EXPECT_EQ(linea->text, "");
        EXPECT_EQ(completa(c.texto), c.completa);
        while (m->siguienteEn < 0 && frame() < 200) h.step();
        EXPECT_EQ(m->siguienteEn, c.siguiente);
        EXPECT_EQ(m->clicks, 0);
    }
}

TEST_F(EscrituraResumenTest, ASkipCompletesTheLineOrEndsThePauseWithTheClickAndTheNextStartsAFrameLater) {
    struct Caso {
        const char* donde;
        PausaResumen pausa;
        int tocaEn;  // frame whose input stage takes the request
        int siguiente, clicks;
    };
    // "Leer libros" is complete in frame 12.
    const Caso casos[] = {
        {"while typing", {16, 1}, 5, 6, 1},
        {"in the pause", {16, 1}, 20, 21, 1},
        {"in the frame after the pause: lost", {16, 1}, 29, 30, 0},
        {"in the last waiting frame of the prefer pause", {17, 0}, 29, 30, 1},
    };
    // With {16, 1} the request is watched in frames 13 to 28 of the pause, frame 29 is blind and
    // the next line starts in 30. A request in frame 29 therefore changes nothing and gives no
    // click. With {17, 0} frame 29 is still watched: the click comes, though the next line starts
    // in 30 either way.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        m->siguienteEn = -1;
        m->clicks = 0;
        escribir("Leer libros", c.pausa);
        while (frame() < c.tocaEn - 1) h.step();
        // Set after frame tocaEn - 1, so the sequence first sees it in frame tocaEn.
        m->adelantar = true;  // as a tap in the input stage of the next frame
        h.step();
        // Only a request before frame 12 finds the line unfinished, and it must show in full in
        // that same frame.
        if (c.tocaEn < 12) {
            EXPECT_EQ(linea->text, "Leer libros");
        }
        while (m->siguienteEn < 0 && frame() < 200) h.step();
        EXPECT_EQ(m->siguienteEn, c.siguiente);
        EXPECT_EQ(m->clicks, c.clicks);
        // Even the request that came too late must be cleared, or it would skip the next line.
        EXPECT_FALSE(m->adelantar);
    }
}

TEST_F(EscrituraResumenTest, ThePlainTypewriterAddsItsCharactersEachStepAndCountsCodePoints) {
    struct Caso {
        const char* donde;
        std::string texto;
        size_t porPaso;
        double espera;
        std::vector<std::string> frames;  // what the line shows in frames 1, 2, ...
    };
    const Caso casos[] = {
        {"one a frame with 0.015 s waits", "Leer", 1, 0.015, {"", "L", "Le", "Lee", "Leer", "Leer"}},
        {"four a frame, the last step short", "Escribir!", 4, 0, {"", "Escr", "Escribir", "Escribir!", "Escribir!"}},
        {"ñ counts once", "Piñata", 4, 0, {"", "Piña", "Piñata"}},
        {"two frames a character", "ñu", 1, 0.03, {"", "", "ñ", "ñ", "ñu"}},
    };
    // The expected frames depend on this rate: a frame lasts about 16.7 ms, so a wait of 0.015 s
    // ends on the next frame and one of 0.03 s on the second.
    h.app().setTargetFrameRate(60);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        m->startSequence(escribirLinea(c.texto, linea, c.porPaso, c.espera));
        for (size_t f = 0; f < c.frames.size(); ++f) {
            // Checked before the step, because the first entry is what shows right after the
            // start. Entries repeated at the end prove that the full text stays.
            EXPECT_EQ(linea->text, c.frames[f]) << "frame " << f + 1;
            h.step();
        }
    }
}

// The prefix is cut first and escaped afterwards, so an escape is never shown in part and the
// frames count the letters of the original text.
TEST_F(EscrituraResumenTest, RichLinesShowEachPrefixCutByCodePointAndEscaped) {
    escribir("ñ<b>", {17, 0}, true);
    h.step();
    EXPECT_EQ(linea->text, "ñ");
    h.step();
    EXPECT_EQ(linea->text, engine::escapeRichText("ñ<"));
    // Frame 3 plus 3 is frame 6, one after the four code points are complete and well inside the
    // pause, so the full line still shows.
    h.step(3);
    EXPECT_EQ(linea->text, engine::escapeRichText("ñ<b>"));
}

}  // namespace
}  // namespace ondrel::autoestima
