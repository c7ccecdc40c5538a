/*
 * Plays both activities through taps and a stepped clock, with one parameter set for each. Helpers
 * find a right or wrong option by reading the shuffled data from the component, so the tests hold
 * for whatever order a run gets. The timing checks stop just before and just after the page turn
 * and the unlock, and the last test checks the content itself.
 */
#include "activities/social/buenos_dias/buenos_dias_scroll_control.h"

#include <algorithm>

#include "activities/social/social_fixture.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

struct Actividad {
    const char* escena;
    const char* controlador;
    int paginas;
    // Equals 1.5 s to the page turn plus esperaTrasGiro: 2.5 s or 1.9 s. Changing either delay in
    // the control means changing it here.
    double desbloqueo;  // after the tap
    const char* estadoBien;
    const char* estadoMal;
    int actividad;
};

void PrintTo(const Actividad& a, std::ostream* os) { *os << a.escena; }

class Opciones : public SocialFixture, public ::testing::WithParamInterface<Actividad> {
protected:
    Opciones() {
        h.load(GetParam().escena);
        h.advance(0.6);
    }
    BuenosDiasScrollControl& c() { return component<BuenosDiasScrollControl>(GetParam().controlador); }
    std::string opcion(int i) { return "Pagina" + std::to_string(c().fase + 1) + "/Opcion" + std::to_string(i); }
    std::string texto(const std::string& path) { return at(path + "/Texto").getComponent<engine::Text>()->text; }
    engine::Color color(const std::string& path) { return at(path).getComponent<engine::Image>()->color; }
    // The option of the current page that holds (or does not hold) the answer.
    std::string buscar(bool correcta) {
        // fase and imagenes[0] pick the entry that Seleccionar grades by, so the search agrees
        // with the page on screen.
        const std::string& esperada =
            c().iteracionDatosPreguntas[static_cast<size_t>(c().fase)].imagenes[0].respuestaCorrecta;
        for (int i = 1; i <= 3; ++i)
            if ((texto(opcion(i)) == esperada) == correcta) return opcion(i);
        ADD_FAILURE() << "no such option on page " << c().fase + 1;
        return opcion(1);
    }
    bool bloqueado() { return ownImageHitTestable(h.obj("Fader")); }
};

TEST_P(Opciones, ARightTapLocksGivesFeedbackAndTurnsThePage) {
    const Actividad& a = GetParam();
    const std::string bien = buscar(true);
    tap(bien);
    EXPECT_TRUE(bloqueado());
    EXPECT_EQ(played("click"), 1);
    EXPECT_EQ(at("Pagina1/Imagen").getComponent<engine::Animator>()->current(), a.estadoBien);
    EXPECT_EQ(color(bien), c().verde);
    int elogios = 0;
    // Any of the six praise clips may play, so their counts are added up and exactly one is
    // expected.
    for (int i = 1; i <= 6; ++i) elogios += played("correcto" + std::to_string(i));
    EXPECT_EQ(elogios, 1);
    // The turn comes at 1.5 s: the label still says page 1 at 1.45 s and says page 2 at 1.55 s.
    h.advance(1.45);
    EXPECT_EQ(h.label("TextoFase"), "1/" + std::to_string(a.paginas));
    h.advance(0.1);
    EXPECT_EQ(h.label("TextoFase"), "2/" + std::to_string(a.paginas));
    // Stops 0.05 s before the unlock; for 2.5 s that is 0.9 s more, at 2.45 s.
    h.advance(a.desbloqueo - 1.55 - 0.05);
    EXPECT_TRUE(bloqueado());
    // buscar already looks at page 2 here, so a right answer that leaves the sum at 1 shows the
    // lock at work.
    tap(buscar(true));  // the fader takes it
    EXPECT_EQ(c().sumaAciertos, 1);
    h.advance(0.1);
    EXPECT_FALSE(bloqueado());
    tap(buscar(true));
    EXPECT_EQ(c().sumaAciertos, 2);
}

TEST_P(Opciones, AWrongTapIsRedWithTheErrorLater) {
    const Actividad& a = GetParam();
    const std::string mal = buscar(false);
    tap(mal);
    EXPECT_EQ(color(mal), c().rojo);
    EXPECT_EQ(at("Pagina1/Imagen").getComponent<engine::Animator>()->current(), a.estadoMal);
    EXPECT_EQ(played("error"), 0);
    h.advance(0.31);
    EXPECT_EQ(played("error"), 1);
    EXPECT_EQ(c().sumaAciertos, 0);
    h.advance(1.3);
    EXPECT_EQ(h.label("TextoFase"), "2/" + std::to_string(a.paginas));
}

// Two options equal to the answer both count.
TEST_P(Opciones, EveryOptionEqualToTheAnswerCounts) {
    const std::string esperada = c().iteracionDatosPreguntas[0].imagenes[0].respuestaCorrecta;
    at(opcion(1) + "/Texto").getComponent<engine::Text>()->text = esperada;
    at(opcion(2) + "/Texto").getComponent<engine::Text>()->text = esperada;
    // Opcion1 holds the same text, but grading reads the tapped button, so the second counts as
    // well.
    tap(opcion(2));
    EXPECT_EQ(c().sumaAciertos, 1);
    h.advance(GetParam().desbloqueo + 0.05);
    const std::string siguiente = c().iteracionDatosPreguntas[1].imagenes[0].respuestaCorrecta;
    at(opcion(1) + "/Texto").getComponent<engine::Text>()->text = siguiente;
    tap(opcion(1));
    EXPECT_EQ(c().sumaAciertos, 2);
}

// The last page: Terminar at 1.0 s, the fade and the unlock at 1.4 s, the
// results at 2.0 s; a tap between is not graded again and the end runs once.
TEST_P(Opciones, TheLastPageEndsOnce) {
    const Actividad& a = GetParam();
    for (int p = 0; p < a.paginas - 1; ++p) {
        // p > 0 is false on the first page alone, which gives one wrong answer and a final sum of
        // paginas - 1.
        tap(buscar(p > 0));  // the first one wrong
        h.advance(a.desbloqueo + 0.05);
    }
    ASSERT_EQ(h.label("TextoFase"), std::to_string(a.paginas) + "/" + std::to_string(a.paginas));
    const std::string bien = buscar(true);
    tap(bien);
    h.advance(1.45);
    EXPECT_EQ(h.animState("Fader"), "Fade_out_rapido");
    // Now 1.6 s after the tap: the fader no longer takes hits, and Salir, due at 2.0 s, has not
    // run. Only the control's own guards can refuse these taps.
    h.advance(0.15);
    tap(bien);
    c().Seleccionar(at(bien));  // even past the fader
    c().Seleccionar(at(buscar(false)));
    EXPECT_EQ(c().sumaAciertos, a.paginas - 1);
    // One click a page: the refused taps return before the click is played.
    EXPECT_EQ(played("click"), a.paginas);
    h.advance(0.5);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::actividad, a.actividad);
    EXPECT_EQ(ResultadosController::apartado, 4);
    EXPECT_EQ(SubmenuController::ultimaActividad, a.actividad);
    // Matches 1000 x hits / pages, rounded up: 5 of 6 gives 833.3 and so 834, 7 of 8 gives exactly
    // 875.
    EXPECT_EQ(ResultadosController::puntos, a.paginas == 6 ? 834 : 875);
}

TEST_P(Opciones, ContentHoldsEveryAnswerAmongThreeOptions) {
    const Actividad& a = GetParam();
    ASSERT_GE(static_cast<int>(c().iteracionDatosPreguntas.size()), a.paginas);
    // Looks at every record, not just the first paginas, since the shuffle can bring any of them
    // onto a page.
    for (const auto& d : c().iteracionDatosPreguntas) {
        EXPECT_EQ(d.opciones.size(), 3u);
        for (const auto& i : d.imagenes) {
            EXPECT_NE(std::find(d.opciones.begin(), d.opciones.end(), i.respuestaCorrecta), d.opciones.end())
                << i.imagen;
        }
        if (a.paginas == 8) {
            EXPECT_FALSE(d.expresiones.empty());
        }
    }
    // The scene's content warnings start with its name, so a log line containing it points to
    // incomplete content.
    for (const auto& l : h.logs()) EXPECT_EQ(l.find(a.escena), std::string::npos) << l;
}

INSTANTIATE_TEST_SUITE_P(Social, Opciones,
                         ::testing::Values(Actividad{"HabilidadesSociales_BuenosDias", "BuenosDiasScrollControl", 6,
                                                     2.5, "correctobd", "incorrectobd", 2},
                                           Actividad{"HabilidadesSociales_PautasSociales",
                                                     "PautasSocialesScrollControl", 8, 1.9, "correctops",
                                                     "incorrectops", 3}),
                         [](const auto& info) { return std::string(info.param.controlador); });

}  // namespace
}  // namespace ondrel
