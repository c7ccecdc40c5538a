/*
 * Plays the posture scene through simulated drags and checks where labels land, how fields and
 * slots look, when grading happens and what points come out. The helpers name objects under the
 * page currently shown, so the same call reaches other objects once the page has moved. Most tests
 * drop labels with soltar() or arrastrar() and then advance the clock past the glide or the
 * grading; the last one also calls a field directly.
 */
#include "activities/recognition/postura_corporal/postura_corporal_scroll_control.h"

#include "activities/recognition/nombre_imagen.h"
#include "activities/recognition/postura_corporal/postura_corporal_campo_respuesta_script.h"
#include "activities/recognition/postura_corporal/postura_corporal_respuesta.h"
#include "activities/recognition/recognition_fixture.h"
#include "engine/anim/animator.h"
#include "engine/device/screen.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

class Posturas : public RecognitionFixture {
protected:
    Posturas() {
        h.load("Reconocimiento_PosturaCorporal");
        h.advance(0.6);
    }
    PosturaCorporalScrollControl& c() {
        return component<PosturaCorporalScrollControl>("PosturaCorporalScrollControl");
    }
    // `fase` counts from 0 and the object names from 1: with fase 2, "Campo1" becomes
    // "Pagina3/Campo1".
    std::string en(const std::string& nombre) { return "Pagina" + std::to_string(c().fase + 1) + "/" + nombre; }
    std::string etiqueta(int k) { return en("Respuesta" + std::to_string(k)); }
    std::string campo(int k) { return en("Campo" + std::to_string(k)); }
    engine::Vec2 centro(const std::string& path) { return engine::rectOf(at(path)).screenCenter(); }
    // Moves in 20 parts with a frame after each, so overlaps are checked along the way as in a
    // real drag. A single jump would skip the fields in between.
    void arrastrar(const std::string& desde, engine::Vec2 delta) {
        const engine::Vec2 from = centro(desde);
        h.pressAt(from);
        for (int i = 1; i <= 20; ++i) {
            engine::Input::current().queuePointer(
                {engine::PointerInput::Phase::Move, 0, from + delta * (static_cast<float>(i) / 20.f)});
            h.step();
        }
        h.releaseAt(from + delta);
    }
    // Drops label k on field n and lets it settle.
    void soltar(int k, int n, double settle = 0.6) {
        arrastrar(etiqueta(k), centro(campo(n)) - centro(etiqueta(k)));
        h.advance(settle);
    }
    // The label of the current page that names field n's picture (or not).
    int buscar(int n, bool correcta) {
        // An optional without a value equals no text, so an unknown picture has no right label.
        // The lowest matching number is returned; without a match the test is marked failed and
        // goes on with label 1.
        const auto e = reconocimiento::emocionDeImagen(
            reconocimiento::nombreDeImagen(&at(en("Imagen" + std::to_string(n)))));
        for (int k = 1; k <= 3; ++k)
            if ((at(etiqueta(k) + "/Texto").getComponent<engine::Text>()->text == e) == correcta) return k;
        ADD_FAILURE() << "no such label";
        return 1;
    }
    std::string estado(const std::string& path) { return at(path).getComponent<engine::Animator>()->current(); }
    engine::Color colorLugar(int k) { return at(en("Lugar" + std::to_string(k))).getComponent<engine::Image>()->color; }
};

TEST_F(Posturas, ALabelDroppedOutsideEveryFieldGoesHome) {
    const engine::Vec2 casa = centro(etiqueta(2));
    arrastrar(etiqueta(2), {0, 200});
    // At 37 pixels a frame the way back of 200 takes 6 frames, well inside 0.8 s.
    h.advance(0.8);
    EXPECT_LT((centro(etiqueta(2)) - casa).length(), 0.5f);
    EXPECT_EQ(colorLugar(2), engine::Color::bytes(50, 120, 140, 255));
    EXPECT_FALSE(c().respuesta2Colocada);
}

// The screen turns while a label glides home: the page is laid out again and
// the label lands on its place as it is now, not where the place was.
TEST_F(Posturas, ALabelGlidingHomeWhileTheScreenTurnsLandsOnItsPlace) {
    // The destructor puts the screen size back even when the test ends early, so later tests start
    // from 1280 x 720.
    struct Vuelta {
        ~Vuelta() { engine::Screen::setSize(1280, 720); }
    } vuelta;
    for (const engine::Vec2 tam : {engine::Vec2{1536, 2048}, engine::Vec2{2048, 1536}}) {
        SCOPED_TRACE(tam.x);
        arrastrar(etiqueta(2), {0, 260});
        // One frame starts the glide without ending it, so the screen turns on the way.
        h.step();
        engine::Screen::setSize(static_cast<int>(tam.x), static_cast<int>(tam.y));
        h.advance(0.8);
        EXPECT_LT((centro(etiqueta(2)) - centro(en("Lugar2"))).length(), 0.5f);
    }
}

TEST_F(Posturas, ThePageIsGradedOnceFullFieldAfterFieldThenMovesOn) {
    // Page 1: one drop fills it.
    const int k = buscar(1, true);
    // No settling time: the slot's colour and the disabled labels are checked right at the drop,
    // before grading begins at 0.4 s.
    soltar(k, 1, 0);
    EXPECT_EQ(colorLugar(k), engine::Color::bytes(80, 80, 80, 255));
    EXPECT_EQ(estado(etiqueta(1)), "deshabilitar");
    h.advance(5);
    EXPECT_EQ(h.label("TextoFase"), "2/8");
    EXPECT_EQ(c().sumaAciertos, 1);

    // Page 2: a second label on a held field sends the first home; two labels fill it.
    soltar(1, 1);
    soltar(2, 1);
    EXPECT_FALSE(c().respuesta1Colocada);
    EXPECT_TRUE(c().respuesta2Colocada);
    EXPECT_EQ(colorLugar(1), engine::Color::bytes(50, 120, 140, 255));
    // Two drops on one field leave just one label placed, so the page is not full and the label
    // has played no state.
    EXPECT_EQ(estado(etiqueta(1)), "");
    soltar(1, 2);
    // Label 3 was never moved, yet it is disabled with the others.
    EXPECT_EQ(estado(etiqueta(3)), "deshabilitar");
    h.advance(6);
    EXPECT_EQ(h.label("TextoFase"), "3/8");
}

TEST_F(Posturas, AThreePicturePageFocusesItsFieldsOnTimeAndTheLastPageEnds) {
    for (int pagina = 0; pagina < 7; ++pagina) {  // 18 right, then page 8 all wrong
        for (int n = 1; n <= (pagina == 0 ? 1 : pagina == 1 ? 2 : 3); ++n) soltar(buscar(n, true), n);
        h.advance(6);
    }
    ASSERT_EQ(h.label("TextoFase"), "8/8");
    // The right labels are looked up before the first drop, then shifted by one field so that each
    // lies under a wrong picture. The seven pages before gave 1 + 2 + 5 x 3 = 18 hits.
    const int de[] = {buscar(1, true), buscar(2, true), buscar(3, true)};
    soltar(de[1], 1);
    soltar(de[2], 2);
    const int ultima = de[0];
    // arrastrar() and not soltar(), whose settling time would pass before t0 is taken.
    arrastrar(etiqueta(ultima), centro(campo(3)) - centro(etiqueta(ultima)));  // the drop that fills the page
    const double t0 = h.app().time().time;
    double enfocar[3] = {-1, -1, -1};
    // The limit of 8 s ends the loop if the scene never changes.
    while (h.app().activeSceneName() == "Reconocimiento_PosturaCorporal" && h.app().time().time - t0 < 8) {
        h.step();
        for (int n = 0; n < 3; ++n)
            if (enfocar[n] < 0 && estado(campo(n + 1)) == "Enfocar") enfocar[n] = h.app().time().time - t0;
    }
    const double carga = h.app().time().time - t0;
    // 0.8 x 0.5 s for the first field and 3 x 0.5 s for each further one. Grading ends 1.5 s after
    // the last, at 4.9 s, and the scene changes about 1 s later.
    const double esperado[] = {0.4, 1.9, 3.4};
    for (int n = 0; n < 3; ++n) EXPECT_NEAR(enfocar[n], esperado[n], 0.05) << "field " << n + 1;
    EXPECT_NEAR(carga, 5.9, 0.05);
    EXPECT_EQ(ResultadosController::puntos, 858);  // 18 of 21
    EXPECT_EQ(ResultadosController::actividad, PosturaCorporalScrollControl::kActividad);
}

TEST_F(Posturas, TheCaptureShowsOncePerHalfSecondButEveryDropIsCaptured) {
    soltar(1, 1, 0.1);
    soltar(2, 1, 0.1);  // page 1 is graded at the first drop: this one is not taken
    EXPECT_EQ(played("click"), 1);
    auto& f = *at(campo(1)).getComponent<PosturaCorporalCampoRespuestaScript>();
    EXPECT_EQ(f.respuestaCapturada->object().name(), "Respuesta1");
    // The timer is set by hand: while it runs the new label is captured without a click, and at 0
    // the click is heard again.
    f.timer = 0.2f;
    f.responder(*at(etiqueta(2)).getComponent<PosturaCorporalRespuesta>());
    EXPECT_EQ(played("click"), 1);
    EXPECT_EQ(f.respuestaCapturada->object().name(), "Respuesta2");
    f.timer = 0;
    f.responder(*at(etiqueta(3)).getComponent<PosturaCorporalRespuesta>());
    EXPECT_EQ(played("click"), 2);
}

}  // namespace
}  // namespace ondrel
