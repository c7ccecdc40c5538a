/*
 * Plays the activity as a user would, with taps and advanced time, and reads the result from
 * labels, arrow animations, colours and counted sounds. The fixture loads the scene for each test
 * and wraps the two arrows. The tests go from the arrows on the first pages, through the highlight
 * of a pick, to a full run that ends in the results scene.
 */
#include "activities/recognition/yo_siento/yo_siento_scroll.h"

#include "activities/recognition/recognition_fixture.h"
#include "core/actividad/actividad.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

class YoSiento : public RecognitionFixture {
protected:
    YoSiento() {
        h.load("Reconocimiento_YoSiento");
        h.advance(0.6);
    }
    YoSientoScroll& c() { return component<YoSientoScroll>("YoSientoScroll"); }
    std::string pagina(int p, int opcion) { return "Pagina" + std::to_string(p) + "/Opcion" + std::to_string(opcion); }
    // The time after the tap lets the page change finish before the next check or tap.
    void continuar() {
        h.tap("BotonContinuar");
        h.advance(1);
    }
    void atras() {
        h.tap("BotonAtras");
        h.advance(1);
    }
    // Two steps pass first so that the arrows can take up the state of the page. The caller hands
    // in its own line, since a failure would otherwise point here for every call.
    void arrows(const char* back, const char* forward, int line) {
        h.step(2);
        EXPECT_EQ(h.animState("BotonAtras"), back) << "line " << line;
        EXPECT_EQ(h.animState("BotonContinuar"), forward) << "line " << line;
    }
};

TEST_F(YoSiento, ArrowsFollowThePageAndItsPick) {
    arrows("Disable", "Disable", __LINE__);  // page 1, nothing picked
    continuar();                             // a disabled arrow takes no tap
    EXPECT_EQ(h.label("TextoFase"), "1/15");
    tap(pagina(1, 2));
    arrows("Disable", "Enable", __LINE__);
    continuar();
    EXPECT_EQ(h.label("TextoFase"), "2/15");
    arrows("Enable", "Disable", __LINE__);
    atras();
    arrows("Disable", "Enable", __LINE__);  // page 1 stays answered
    continuar();
    tap(pagina(2, 4));
    arrows("Enable", "Enable", __LINE__);
}

TEST_F(YoSiento, APickHighlightsOnlyTheLatestOptionOfItsPage) {
    tap(pagina(1, 1));
    tap(pagina(1, 3));
    // Read from the component, so the test holds whatever highlight colour is set there.
    const engine::Color elegido = c().colorSeleccionado;
    EXPECT_EQ(at(pagina(1, 3)).getComponent<engine::Image>()->color, elegido);
    EXPECT_TRUE(at(pagina(1, 3) + "/Texto").getComponent<engine::Text>()->bold);
    EXPECT_EQ(at(pagina(1, 1)).getComponent<engine::Image>()->color, engine::Color::white());
    EXPECT_FALSE(at(pagina(1, 1) + "/Texto").getComponent<engine::Text>()->bold);
    EXPECT_EQ(played("click"), 2);
}

TEST_F(YoSiento, ContinueOnTheLastPagePlaysTheEndSoundAndOpensTheSaveDialog) {
    // Runs for pages 1 to 14, and its 14 moves leave the view on page 15 with nothing picked there
    // yet.
    for (int p = 1; p < YoSientoScroll::kPaginas; ++p) {
        tap(pagina(p, 1));
        h.step(2);
        continuar();
    }
    EXPECT_EQ(h.label("TextoFase"), "15/15");
    EXPECT_EQ(played("pagina"), YoSientoScroll::kPaginas - 1);
    EXPECT_FALSE(c().modalGuardar->activeSelf());
    tap(pagina(15, 2));
    h.step(2);
    continuar();
    // Still 14: on the last page the arrow plays the end sound in place of the page sound.
    EXPECT_EQ(played("pagina"), YoSientoScroll::kPaginas - 1);
    EXPECT_EQ(played("clickFinal"), 1);
    EXPECT_TRUE(c().modalGuardar->activeSelf());
    EXPECT_EQ(h.animState("ModalGuardar"), "AbrirModal");
    EXPECT_FALSE(c().modalSalir->activeSelf());

    h.tap("BotonRegresarModal");  // back: the dialog hides, leaving works again
    h.step();
    EXPECT_FALSE(c().modalGuardar->activeSelf());
    EXPECT_TRUE(c().modalSalir->activeSelf());
    // No new pick is needed, because page 15 stays answered after the dialog is sent back.
    continuar();
    h.tap("BotonConfirmar");
    c().Terminar();                      // a second confirmation ends nothing more
    EXPECT_EQ(played("clickFinal"), 3);  // two openings, one end
    // The results are read after this wait, once the confirmed end has changed the scene.
    h.advance(1.1);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(ResultadosController::actividad, YoSientoScroll::kActividad);
    EXPECT_EQ(ResultadosController::apartado, 1);
    EXPECT_EQ(SubmenuController::ultimaActividad, YoSientoScroll::kActividad);
}

}  // namespace
}  // namespace ondrel
