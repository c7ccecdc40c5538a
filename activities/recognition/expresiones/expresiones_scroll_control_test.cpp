/*
 * Plays the expressions activity through its built scene: the fixture loads it, and the tests tap
 * faces and the continue button, advance time by hand and read back colours, animation states,
 * labels, sounds and the score. Faces are found by the emotion in their picture name, so the tests
 * do not depend on the order of the faces. Paths are built from the control's current fase, so a
 * page must have turned before the next face is looked up.
 */
#include "activities/recognition/expresiones/expresiones_scroll_control.h"

#include "activities/recognition/nombre_imagen.h"
#include "activities/recognition/recognition_fixture.h"
#include "core/actividad/actividad.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

class Expresiones : public RecognitionFixture {
protected:
    Expresiones() {
        h.load("Reconocimiento_Expresiones");
        h.advance(0.6);
    }
    ExpresionesScrollControl& c() { return component<ExpresionesScrollControl>("ExpresionesScrollControl"); }
    // fase counts from 0 and the page names from 1: on the first page cara(2) is
    // "Pagina1/Button2".
    std::string cara(int n) { return "Pagina" + std::to_string(c().fase + 1) + "/Button" + std::to_string(n); }
    // A face of the current page that shows (or does not show) its emotion.
    std::string buscar(bool correcta) {
        for (int n = 1; n <= ExpresionesScrollControl::kCaras; ++n) {
            const auto e = reconocimiento::emocionDeImagen(reconocimiento::nombreDeImagen(&at(cara(n))));
            if ((e == c().emocionDe(c().fase)) == correcta) return cara(n);
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a usable path
        // still has to be returned.
        ADD_FAILURE() << "no such face on page " << c().fase + 1;
        return cara(1);
    }
    engine::Color color(const std::string& path) { return at(path).getComponent<engine::Image>()->color; }
    bool continuarAbierto() { return c().botonContinuar->interactable(); }
    void continuar() {
        h.tap("BotonContinuar");
        h.advance(1.2);
    }
};

TEST_F(Expresiones, ContinueOpensWithTheFirstTapOfAPage) {
    EXPECT_FALSE(continuarAbierto());
    // Tapped while still closed: the label must stay at 1/12, and the single page sound counted at
    // the end shows that this tap played none.
    continuar();
    EXPECT_EQ(h.label("TextoFase"), "1/12");
    tap(buscar(false));
    EXPECT_TRUE(continuarAbierto());
    continuar();
    EXPECT_EQ(h.label("TextoFase"), "2/12");
    EXPECT_FALSE(continuarAbierto());
    EXPECT_EQ(played("pagina"), 1);
}

TEST_F(Expresiones, AFaceTakesItsFinalColourAfterItsDelay) {
    struct Caso {
        bool correcta;
        double antes, despues;
    } casos[] = {{true, 0.48, 0.5}, {false, 0.28, 0.3}};
    for (const Caso& k : casos) {
        const std::string f = buscar(k.correcta);
        const engine::Color primero = k.correcta ? c().colorDe(c().emocionDe(c().fase)) : engine::Color::white();
        const engine::Color final = k.correcta ? c().verde : c().gris;
        tap(f);
        EXPECT_EQ(h.animState(f.substr(f.find('/') + 1)), k.correcta ? "correcto" : "incorrecto");
        // The two advances add up to despues: for a right face 0.463 + 0.037 = 0.5 s, with the
        // first colour checked before the change.
        h.advance(k.antes - 1.0 / 60);
        EXPECT_EQ(color(f), primero) << k.correcta;
        h.advance(k.despues - k.antes + 1.0 / 60);
        EXPECT_EQ(color(f), final) << k.correcta;
        tap(f);  // graded once
    }
    EXPECT_EQ(c().sumaAciertos, 1);
    EXPECT_EQ(played("error"), 1);
}

TEST_F(Expresiones, ContinueOnPage11ReachesPage12AndOnlyPage12Ends) {
    for (int p = 1; p <= 11; ++p) {
        tap(buscar(true));
        continuar();
    }
    EXPECT_EQ(h.label("TextoFase"), "12/12");
    EXPECT_EQ(h.animState("Fader"), "Fade_in");
    tap(buscar(false));
    h.tap("BotonContinuar");
    c().DeshabilitarBotonContinuar();  // a second end does nothing more
    EXPECT_EQ(h.animState("Fader"), "Fade_out");
    h.advance(1.05);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    // Eleven right out of twelve, in thousandths: 11 / 12 = 0.9167, rounded to 917.
    EXPECT_EQ(ResultadosController::puntos, 917);
    EXPECT_EQ(ResultadosController::actividad, ExpresionesScrollControl::kActividad);
}

TEST_F(Expresiones, AFaceWhosePictureNameIsTooShortIsWrongAndLogged) {
    // Looked up before the picture is renamed, because buscar matches by picture name.
    const std::string f = buscar(true);
    reconocimiento::ponerImagen(at(f), "A");
    tap(f);
    EXPECT_EQ(c().sumaAciertos, 0);
    bool logged = false;
    for (const auto& l : h.logs()) logged = logged || l.find("\"A\" names no emotion") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace ondrel
