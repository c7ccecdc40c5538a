/*
 * Plays the finished scene through simulated taps and clock time, and checks the example activity
 * from loading to the results. The fixture loads the scene, finds the controller and offers
 * helpers that choose the right or the wrong card from the current record. The tests then read
 * card colours, sounds, the page counter, the scroll position and finally the values given to the
 * results scene. Many waits come in pairs that stop just before and just after a deadline, so both
 * an early and a late change fail.
 */
#include "activities/literal/encuentra_el_ejemplo/scroll_control_encuentra_el_ejemplo.h"

#include <gtest/gtest.h>

#include "activities/literal/literal_fixture.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using Control = ScrollControlEncuentraElEjemplo;

class EncuentraElEjemplo : public LiteralFixture {
protected:
    Control* c = nullptr;
    void SetUp() override {
        h.load("Literalidad_EncuentraElEjemplo");
        c = &component<Control>("ScrollControlEncuentraElEjemplo");
        // The builder leaves the page texts empty, so two frames pass before a test reads them.
        h.step(2);
    }
    // The card of the current page that is (or is not) the example.
    engine::Object& carta(bool derecha) {
        const auto& o = c->iteracionObjetos[static_cast<size_t>(c->i)];
        // Comparing the two truths selects either kind of card. With opcionCorrecta 2, asking for
        // the right one gives false == true, so boton2; asking for the wrong one gives false ==
        // false, so boton1.
        const bool primera = (c->iteracionDatos[static_cast<size_t>(c->i)].opcionCorrecta == 1) == derecha;
        return primera ? *o.boton1 : *o.boton2;
    }
    engine::Color borde(engine::Object& card) {
        return card.childByName("Borde1")->getComponent<engine::SpriteRenderer>()->color;
    }
    engine::Color tinte(engine::Object& card) {
        return card.childByName("Dibujo")->getComponent<engine::Image>()->color;
    }
    // Taps a page and waits out its feedback and glide.
    void responder(bool derecha) {
        tap(carta(derecha));
        // 1.5 s of feedback, about 0.43 s of glide and 0.1 s to spare, so the next page accepts
        // taps when this returns.
        h.advance(1.5 + 0.3 / 0.7 + 0.1);
    }
};

TEST_F(EncuentraElEjemplo, TheBuilderFillsElevenPagesAndTheirPictures) {
    ASSERT_EQ(c->iteracionDatos.size(), 11u);
    ASSERT_EQ(c->opcion.size(), 22u);
    for (size_t p = 0; p < 11; ++p) {
        const auto& d = c->iteracionDatos[p];
        const auto& o = c->iteracionObjetos[p];
        EXPECT_EQ(o.boton1->childByName("Dibujo")->getComponent<engine::Image>()->sprite, d.opcion1);
        EXPECT_EQ(o.textoBoton2->text, d.textoOpcion2);
        EXPECT_EQ(o.textoExpresion->text, d.expresion);
        EXPECT_EQ(o.boton1->name(), "Imagen1");
    }
    EXPECT_EQ(h.label("NumeroIteracion"), "1/11");
    EXPECT_FALSE(h.log().contains("Literalidad_EncuentraElEjemplo:")) << "the content is complete";
}

TEST_F(EncuentraElEjemplo, ARightTapMarksEnlargesAndPraisesWithTheClick) {
    engine::Object& card = carta(true);
    tap(card);
    EXPECT_TRUE(c->correcto->activeInHierarchy());
    EXPECT_EQ(borde(card), engine::Color::bytes(25, 255, 0));
    EXPECT_FLOAT_EQ(card.transform.localScale.x, 1.1f);
    EXPECT_EQ(tinte(card), engine::Color::white());
    EXPECT_EQ(praised(), 1);
    EXPECT_EQ(played("click"), 1);
    EXPECT_EQ(played("error"), 0);
    // The feedback lasts 1.5 s: at 1.45 s the counter must not have moved yet, and at 1.55 s it
    // must have.
    h.advance(1.45);
    EXPECT_EQ(h.label("NumeroIteracion"), "1/11");
    h.advance(0.1);
    EXPECT_FALSE(c->correcto->activeInHierarchy()) << "hidden as the glide starts";
    EXPECT_EQ(h.label("NumeroIteracion"), "2/11");
}

TEST_F(EncuentraElEjemplo, AWrongTapGreysAndPlaysTheErrorAfterTheClick) {
    engine::Object& card = carta(false);
    tap(card);
    const uint64_t click = lastFrameOf("click");
    EXPECT_EQ(borde(card), engine::Color::bytes(255, 0, 0));
    EXPECT_EQ(tinte(card), engine::Color::bytes(160, 160, 160));
    EXPECT_FALSE(c->correcto->activeInHierarchy());
    EXPECT_EQ(played("error"), 0);
    h.advance(0.35);
    EXPECT_EQ(played("error"), 1);
    // Frame numbers become seconds at 60 frames a second; the tolerance is one and a half frames.
    EXPECT_NEAR(static_cast<double>(lastFrameOf("error") - click) / 60, 0.3, 1.5 / 60);
    EXPECT_EQ(praised(), 0);
    EXPECT_FLOAT_EQ(card.transform.localScale.x, 1);
}

TEST_F(EncuentraElEjemplo, TapsDuringFeedbackAndGlideAreIgnoredAndThePageLandsExactly) {
    tap(carta(true));
    engine::Object& otra = *c->iteracionObjetos[0].boton1;
    // The waits add up to 0.5, 1.7 and 1.9 s after the first tap, one before the glide begins at
    // 1.5 s and two after it.
    for (double t : {0.5, 1.2, 0.2}) {  // feedback, then the glide
        h.advance(t);
        tap(otra);
    }
    EXPECT_EQ(c->i, 1);
    EXPECT_EQ(played("click"), 1);
    h.advance(0.5);
    // Page 2 of 11 rests at 1/10. The comparison is exact, so a glide that merely stops close to
    // its goal fails.
    EXPECT_EQ(c->scroll->horizontalNormalizedPosition(), 0.1f);
    EXPECT_FALSE(c->deshabilitarBotones);
}

TEST_F(EncuentraElEjemplo, AnotherNameGradesNothingYetTheGlideGoesOn) {
    engine::Object& ajeno = h.app().createObject("Otro");
    // The handler is called directly because no card on the page has such a name.
    c->Seleccionar(ajeno);
    EXPECT_EQ(played("click") + played("error") + praised(), 0);
    EXPECT_EQ(c->i, 1);
    EXPECT_EQ(c->lavariablequeguardacuantasrespuestascorrectashaotenidoelusuarioenestaactividad, 0);
    h.advance(2.2);
    EXPECT_EQ(h.label("NumeroIteracion"), "2/11");
    EXPECT_EQ(c->scroll->horizontalNormalizedPosition(), 0.1f);
}

// Ten right and one wrong: the counter stops at 11/11, the last tap fades
// out at once and hands over 910 a second later, once.
TEST_F(EncuentraElEjemplo, TheLastTapFadesOutAndHandsOverOneSecondLater) {
    for (int p = 0; p < 10; ++p) responder(true);
    EXPECT_EQ(h.label("NumeroIteracion"), "11/11");
    // Both cards are fetched before the first tap, so they belong to the last page whatever that
    // tap does to c->i.
    engine::Object& mal = carta(false);
    engine::Object& bien = carta(true);
    tap(mal);
    tap(bien);
    EXPECT_EQ(h.animState("Fader"), "Fade_out");
    EXPECT_EQ(h.label("NumeroIteracion"), "11/11");
    h.advance(0.9);
    EXPECT_EQ(h.app().activeSceneName(), "Literalidad_EncuentraElEjemplo");
    h.advance(0.2);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    // Ten hits make 910. If the second tap, on the right card, had counted, there would be eleven
    // hits and a higher score.
    EXPECT_EQ(ResultadosController::puntos, 910);
    EXPECT_EQ(ResultadosController::actividad, 0);
    EXPECT_EQ(ResultadosController::apartado, 2);
    EXPECT_EQ(SubmenuController::ultimaActividad, 0);
}

}  // namespace
}  // namespace ondrel
