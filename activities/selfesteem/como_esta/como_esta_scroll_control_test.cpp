/*
 * Plays the activity through its real scene: loads it, taps the buttons by path and advances time
 * past the control's delays. Checked are the count and its recommendation, the lock on an answered
 * page, and the continue button's wait for the narration up to the results screen.
 */
#include "activities/selfesteem/como_esta/como_esta_scroll_control.h"

#include <string>
#include <vector>

#include "activities/selfesteem/selfesteem_fixture.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

class ComoEsta : public SelfEsteemFixture {
protected:
    ComoEstaScrollControl& load() {
        h.load("Autoestima_YComoEstaTuAutoestima");
        h.step();
        return component<ComoEstaScrollControl>("ComoEstaScrollControl");
    }
    // Answers page by page: 's' yes, 'n' no; ends on the recommendation page.
    void responder(const std::string& respuestas) {
        for (size_t i = 0; i < respuestas.size(); ++i) {
            const std::string pagina = "Pagina" + std::to_string(i + 1);
            tap(pagina + (respuestas[i] == 's' ? "/BotonSi" : "/BotonNo"));
            // Just over the two half-second waits of an answer, so the strip has been told to move
            // and the fader has let go before the next tap.
            h.advance(1.05);
        }
    }
    std::string recomendacion(int n) {
        return at("Pagina11/Recomendacion" + std::to_string(n)).getComponent<engine::Text>()->text;
    }
};

TEST_F(ComoEsta, CountsAndBands) {
    struct Caso {
        const char* respuestas;
        int puntaje;
        int recomendacion;  // 1-based: the filled one
    };
    // The healthy answers are n s n n s s s n s n.
    const std::vector<Caso> casos = {
        {"nsnnsssnsn", 10, 1}, {"nsnnsssnns", 8, 1}, {"nsnnssssns", 7, 2}, {"nsnnsnnsns", 5, 2},
        {"nsnnnnnsns", 4, 3},  {"snssnnnsns", 0, 3}, {"ssssssssss", 5, 2}, {"nnnnnnnnnn", 5, 2},
    };
    // Loading anew for each case starts the count at zero. Five of the ten healthy answers are
    // yes, so all yes and all no both give 5.
    for (const auto& c : casos) {
        auto& control = load();
        responder(c.respuestas);
        EXPECT_EQ(control.puntaje, c.puntaje) << c.respuestas;
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(recomendacion(n).empty(), n != c.recomendacion) << c.respuestas << " " << n;
    }
}

TEST_F(ComoEsta, APageTakesOneAnswer) {
    auto& c = load();
    tap("Pagina1/BotonNo");
    // Calling the method directly goes past the fader, so only the page lock can stop it. Without
    // the lock this second no would make the count 2.
    c.Seleccionar(at("Pagina1/BotonNo"));
    c.Seleccionar(at("Pagina1/BotonSi"));
    EXPECT_EQ(c.puntaje, 1);
    EXPECT_EQ(played("click"), 1);
}

TEST_F(ComoEsta, ContinueShowsTheFrameAfterTheNarration) {
    auto& c = load();
    responder("nsnnsssnsn");
    ASSERT_TRUE(c.audioS->isPlaying());
    EXPECT_EQ(played("Recomendacion1"), 1);
    int frames = 0;
    // The limit of 1800 steps ends the loop even if the narration never stops.
    while (c.audioS->isPlaying() && frames < 60 * 30) {
        EXPECT_FALSE(at("Pagina11/BotonContinuar").activeSelf());
        h.step();
        ++frames;
    }
    // The button is switched on by the first update that finds the voice silent, which can be one
    // step after the loop sees it.
    h.step();
    EXPECT_TRUE(at("Pagina11/BotonContinuar").activeSelf());
    h.advance(2);
    EXPECT_EQ(played("Recomendacion1"), 1) << "once a run";
    tap("Pagina11/BotonContinuar");
    // A second finish right after the tap; it must not start another exit.
    c.Terminar();
    h.advance(1.1);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(ResultadosController::actividad, 9);
}

}  // namespace
}  // namespace ondrel
