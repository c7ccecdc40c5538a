/*
 * Checks the quizzes at two levels. The first tests call the answer helpers on hand-made records
 * with scripted draws, so no scene is needed. The others load a built scene, find a right or wrong
 * button by its text, since the order is shuffled, and then move the clock to just before and just
 * after a timer is due. Those waits are tied to the delays in the controller and have to change
 * along with them.
 */
#include "activities/selfesteem/quiz/quiz_opciones.h"

#include <algorithm>
#include <string>
#include <vector>

#include "activities/selfesteem/selfesteem_fixture.h"
#include "core/actividad/pantalla_actividad.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using Datos = QuizOpciones::DatosPreguntas;

// Tries each of the five places for the answer with two and with three options shown, and with
// several draws, so both the untouched and the swapped case are met.
TEST(QuizOpcionesRespuesta, AnswerBehindTheShownSlotsMovesIntoThem) {
    const std::vector<std::string> cinco = {"A", "B", "C", "D", "E"};
    for (int mostradas : {2, 3})
        for (int donde = 0; donde < 5; ++donde)
            for (int draw : {0, 1, 2}) {
                Datos d;
                d.opciones = cinco;
                d.imagenes = {{"x", "", cinco[static_cast<size_t>(donde)]}};
                engine::Random gen = engine::Random::scripted({draw});
                QuizOpciones::asegurarRespuesta(d, mostradas, gen);
                const auto at = std::find(d.opciones.begin(), d.opciones.end(), cinco[static_cast<size_t>(donde)]);
                EXPECT_LT(at - d.opciones.begin(), mostradas) << donde << " of " << mostradas;
                // An answer already in view must leave the whole list as it was, not merely stay
                // in view.
                if (donde < mostradas) {
                    EXPECT_EQ(d.opciones, cinco);
                }
                // The list starts in alphabetical order, so sorting must bring it back exactly; an
                // option lost or doubled by the move would show here.
                auto sorted = d.opciones;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(sorted, cinco);
            }
}

// The same record is asked twice: with an expression alone its answer counts, and once a picture
// is added the picture's takes over. An empty record gives null.
TEST(QuizOpcionesRespuesta, ThePictureAnswersBeforeTheExpression) {
    Datos d;
    d.expresiones = {{"e", "de la expresion"}};
    EXPECT_EQ(*d.respuesta(), "de la expresion");
    d.imagenes = {{"i", "", "de la imagen"}};
    EXPECT_EQ(*d.respuesta(), "de la imagen");
    EXPECT_EQ(Datos{}.respuesta(), nullptr);
}

class QuizScene : public SelfEsteemFixture {
protected:
    // The option of page `pagina` (1-based) whose text is, or is not, the answer.
    std::string opcion(QuizOpciones& c, int pagina, bool correcta) {
        // Read only after the scene has loaded and stepped, because `start` shuffles the entries
        // and so decides which answer belongs to the page.
        const std::string& r = *c.iteracionDatosPreguntas[static_cast<size_t>(pagina - 1)].respuesta();
        // Stops at the first button that fits. On the page with two options this relies on one
        // being right and the other wrong, so that the missing third is not looked up.
        for (int i = 1; i <= 3; ++i) {
            const std::string path = "Pagina" + std::to_string(pagina) + "/Opcion" + std::to_string(i);
            if ((actividad::textoDe(&at(path))->text == r) == correcta) return path;
        }
        return "";
    }
    engine::Color colorDe(const std::string& path) { return at(path).getComponent<engine::Image>()->color; }
};

TEST_F(QuizScene, ARightTapPraisesAndTheFaderTakesTheNextTaps) {
    h.load("Autoestima_Palabras");
    h.step();
    auto& c = component<PalabrasScrollControl>("PalabrasScrollControl");
    const std::string bien = opcion(c, 1, true), mal = opcion(c, 1, false);
    tap(bien);
    EXPECT_EQ(c.sumaAciertos, 1);
    EXPECT_EQ(colorDe(bien), c.verde);
    EXPECT_EQ(h.animState("imagen1"), "twitch2");
    EXPECT_EQ(played("click"), 1);
    // One second after the tap is still before the page move at 1.5 s, so the wrong button is on
    // screen and only the fader stands in the way.
    h.advance(1.0);
    tap(mal);  // on the fader
    EXPECT_EQ(c.sumaAciertos, 1);
    EXPECT_EQ(colorDe(mal), engine::Color::white());
    EXPECT_EQ(played("click"), 1);
    // Tests the second guard by itself: a direct call goes round the fader, and the page's
    // recorded answer has to refuse it.
    c.Seleccionar(at(mal));  // past the fader: the page has its answer
    EXPECT_EQ(c.sumaAciertos, 1);
    EXPECT_EQ(colorDe(mal), engine::Color::white());
    // Brings the clock to 2.6 s after the tap, past the move at 1.5 s and the unlock at 2.5 s.
    h.advance(1.6);
    EXPECT_EQ(h.label("TextoFase"), "2/4");
}

TEST_F(QuizScene, AWrongTapClicksAtOnceAndTheErrorFollows) {
    h.load("Autoestima_Palabras");
    h.step();
    auto& c = component<PalabrasScrollControl>("PalabrasScrollControl");
    const std::string mal = opcion(c, 1, false);
    tap(mal);
    EXPECT_EQ(played("click"), 1);
    EXPECT_EQ(colorDe(mal), c.rojo);
    EXPECT_EQ(h.animState("imagen1"), "desvanecer2");
    // The error is due 0.3 s after the tap, so it must be silent at 0.25 s and heard by 0.35 s.
    h.advance(0.25);
    EXPECT_EQ(played("error"), 0);
    h.advance(0.1);
    EXPECT_EQ(played("error"), 1);
    EXPECT_EQ(c.sumaAciertos, 0);
}

TEST_F(QuizScene, TheLastTapHandsOverTwoSecondsLater) {
    h.load("Autoestima_Conociendo");
    h.step();
    auto& c = component<AutoestimaConociendoScroll>("AutoestimaConociendoScroll");
    for (int pagina = 1; pagina <= 4; ++pagina) {
        ASSERT_EQ(h.label("TextoFase"), std::to_string(pagina) + "/4");
        // Page 2 is answered wrong on purpose: three hits make 750, which a score that ignored
        // mistakes would miss.
        tap(opcion(c, pagina, pagina != 2));
        // Two seconds cover the move and the unlock, 1.5 + 0.4 = 1.9 s, so the next tap reaches
        // its button. The last page skips the wait so that the clock below starts at its tap.
        if (pagina < 4) h.advance(2.0);
    }
    // The handover is due 1 + 1 = 2 s after the last tap: at 1.9 s the quiz is still there, at 2.1
    // s the results are.
    h.advance(1.9);
    EXPECT_EQ(h.app().activeSceneName(), "Autoestima_Conociendo");
    h.advance(0.2);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 750);
    EXPECT_EQ(ResultadosController::actividad, 5);
    EXPECT_EQ(ResultadosController::apartado, 0);
}

TEST_F(QuizScene, PageTwoOfGettingToKnowShowsTwoOptionsAndButtonsPop) {
    h.load("Autoestima_Conociendo");
    h.step();
    auto& c = component<AutoestimaConociendoScroll>("AutoestimaConociendoScroll");
    // The third button is not built at all on this page, rather than built and hidden.
    EXPECT_EQ(at("Pagina2").childByName("Opcion3"), nullptr);
    EXPECT_EQ(at("Pagina2/Expresion").getComponent<engine::Text>()->text,
              c.iteracionDatosPreguntas[1].expresiones[0].expresion);
    const std::string bien = opcion(c, 1, true);
    tap(bien);
    // In this quiz the right button itself plays a state, whereas the words quiz animates the
    // picture.
    EXPECT_EQ(at(bien).getComponent<engine::Animator>()->current(), "correctoc");
}

TEST_F(QuizScene, ThePagesTakeNoDrags) {
    h.load("Autoestima_Palabras");
    h.step();
    // The drag is long enough to turn a page on a strip that allowed it; the counter follows the
    // page index, so "1/4" shows that the view stayed.
    h.drag("Paginas", {-700, 0}, 10);
    h.advance(1.0);
    EXPECT_EQ(h.label("TextoFase"), "1/4");
}

}  // namespace
}  // namespace ondrel
