#include "activities/recognition/reconozco/reconozco_scroll_control.h"

#include "activities/recognition/recognition_fixture.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

class Reconozco : public RecognitionFixture {
protected:
    Reconozco() {
        h.load("Reconocimiento_ReconozcoTusEmociones");
        h.advance(0.6);
    }
    ReconozcoScrollControl& c() { return component<ReconozcoScrollControl>("ReconozcoScrollControl"); }
    std::string opcion(int i) { return "Pagina" + std::to_string(c().fase + 1) + "/Opcion" + std::to_string(i); }
    // The option of the current page that holds (or does not hold) the answer.
    std::string buscar(bool correcta) {
        const std::string& esperada = c().datosDe(c().fase)->imagenes[0].respuestaCorrecta;
        for (int i = 1; i <= ReconozcoScrollControl::opcionesDe(c().fase); ++i)
            if ((textoOpcion(opcion(i)) == esperada) == correcta)
                return opcion(i);
        ADD_FAILURE() << "no such option on page " << c().fase + 1;
        return opcion(1);
    }
    std::string textoOpcion(const std::string& path) { return at(path + "/Texto").getComponent<engine::Text>()->text; }
    engine::Color color(const std::string& path) { return at(path).getComponent<engine::Image>()->color; }
};

TEST_F(Reconozco, ASecondTapOnAnAnsweredPageDoesNothing) {
    const std::string bien = buscar(true), mal = buscar(false);
    tap(bien);
    tap(mal);
    EXPECT_EQ(c().sumaAciertos, 1);
    EXPECT_EQ(color(mal), engine::Color::white());
    EXPECT_EQ(played("click"), 1);
    h.advance(1.6);
    EXPECT_EQ(h.label("TextoFase"), "2/13");  // one move, not two
    h.advance(2);
    EXPECT_EQ(h.label("TextoFase"), "2/13");
    tap(buscar(false));  // the new page takes its tap
    EXPECT_EQ(played("click"), 2);
}

TEST_F(Reconozco, RightAndWrongTapsGiveTheirFeedback) {
    const std::string mal = buscar(false);
    tap(mal);
    EXPECT_EQ(color(mal), c().rojo);
    EXPECT_EQ(at("Pagina1/Imagen").getComponent<engine::Animator>()->current(), "desvanecer");
    EXPECT_EQ(played("error"), 0);
    h.advance(0.31);
    EXPECT_EQ(played("error"), 1);
    h.advance(2.2);
    const std::string bien = buscar(true);
    tap(bien);
    EXPECT_EQ(color(bien), c().verde);
    EXPECT_TRUE(c().correcto->activeSelf());
    h.advance(1.05);
    EXPECT_FALSE(c().correcto->activeSelf());  // the check mark hides itself
}

TEST_F(Reconozco, TheAnswerMatchesExactly) {
    const char* casos[] = {"alegría", "Alegría ", "ALEGRÍA", "Alegria"};
    for (const char* texto : casos) {
        auto& d = *c().datosDe(c().fase);
        const std::string bien = buscar(true);
        d.imagenes[0].respuestaCorrecta = "Alegría";
        at(bien + "/Texto").getComponent<engine::Text>()->text = texto;
        tap(bien);
        EXPECT_EQ(color(bien), c().rojo) << texto;
        h.advance(2.5);
    }
    EXPECT_EQ(c().sumaAciertos, 0);
}

TEST_F(Reconozco, TheLastPageEndsOnceWithTheGradedPoints) {
    for (int pagina = 0; pagina < ReconozcoScrollControl::kPaginas - 1; ++pagina) {
        tap(buscar(pagina < 10));  // ten right, two wrong
        h.advance(2.5);            // the move starts at 1.5 s
    }
    ASSERT_EQ(h.label("TextoFase"), "13/13");
    const std::string bien = buscar(true), mal = buscar(false);
    tap(mal);
    tap(bien);
    EXPECT_EQ(h.animState("Fader"), "Fade_out");
    h.advance(1.05);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 770);
    EXPECT_EQ(ResultadosController::actividad, ReconozcoScrollControl::kActividad);
    EXPECT_EQ(SubmenuController::ultimaActividad, ReconozcoScrollControl::kActividad);
}

}  // namespace
}  // namespace ondrel
