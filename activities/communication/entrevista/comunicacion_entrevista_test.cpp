/*
 * Plays the interview from the outside: answers are typed into the field, continue is tapped, and
 * the labels, sounds and handed-over results are checked. The tests cover the button's dependence
 * on the text, a press that cuts a line short, and the timing of the finish.
 */
#include "activities/communication/entrevista/comunicacion_entrevista.h"

#include "activities/communication/communication_fixture.h"

namespace ondrel {
namespace {

class Entrevista : public CommunicationFixture {
protected:
    void SetUp() override {
        h.load("Comunicacion_Entrevista");
        c = h.obj("ComunicacionEntrevista").getComponent<ComunicacionEntrevista>();
        ASSERT_NE(c, nullptr);
    }
    bool puedeContinuar() { return c->botonContinuar->interactable(); }
    std::string linea(int fase) { return c->datosIteraciones[static_cast<size_t>(fase - 1)].dialogo1; }
    void responder(const std::string& texto) {
        // The tap gives the field the focus, without which the typed letters would not reach it.
        h.tap("TextoField");
        h.type(texto);
    }
    ComunicacionEntrevista* c = nullptr;
};

TEST_F(Entrevista, ContinueNeedsAnAnswerAndCountsTheLines) {
    EXPECT_FALSE(puedeContinuar());
    EXPECT_EQ(h.label("TextoFase"), "1/6");
    // Long enough for the first line to be typed out in full.
    seconds(1.5);
    EXPECT_EQ(h.label("TextoDialogo"), linea(1));
    responder("A");
    EXPECT_TRUE(puedeContinuar());
    h.key(engine::Key::Backspace);
    h.step();
    EXPECT_FALSE(puedeContinuar());
    responder("Ana");
    h.tap("BotonContinuar");
    EXPECT_EQ(h.label("TextoFase"), "2/6");
    EXPECT_EQ(h.label("TextoField"), "");
    EXPECT_FALSE(puedeContinuar());
    EXPECT_EQ(played("pagina"), 1);
}

// A continue while a line is still typing stops it: the label ends on the
// newer line, never on the older one.
TEST_F(Entrevista, ContinueWhileTypingStopsTheOlderLine) {
    // Only three frames, so the first line is still being typed when continue is pressed.
    h.step(3);
    responder("Ana");
    h.tap("BotonContinuar");
    seconds(2);
    EXPECT_EQ(h.label("TextoDialogo"), linea(2));
}

TEST_F(Entrevista, SixthLineEndsOnceAndHandsOverAfterTwoPointFourSeconds) {
    for (int fase = 1; fase < 6; ++fase) {
        responder("sí");
        h.tap("BotonContinuar");
    }
    EXPECT_EQ(h.label("BotonContinuar"), "TERMINAR");
    seconds(1.5);
    EXPECT_EQ(h.label("TextoDialogo"), linea(6));
    responder("leer");
    h.tap("BotonContinuar");                                          // the last press
    for (int extra = 0; extra < 3; ++extra) h.tap("BotonContinuar");  // 0.1 s
    EXPECT_EQ(c->fase, 7);
    // 0.1 s of extra taps and 2.2 s make 2.3 s, just short of the 2.4; the next 0.15 s passes it
    // at 2.45.
    seconds(2.2);
    EXPECT_EQ(h.app().activeSceneName(), "Comunicacion_Entrevista");
    seconds(0.15);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(played("clickFinal"), 1);
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(ResultadosController::actividad, 4);
    EXPECT_EQ(ResultadosController::apartado, 3);
    EXPECT_EQ(SubmenuController::ultimaActividad, 4);
}

}  // namespace
}  // namespace ondrel
