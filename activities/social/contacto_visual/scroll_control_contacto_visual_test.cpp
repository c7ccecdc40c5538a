/*
 * Plays the built scene through taps and simulated time and checks what is drawn, heard, counted
 * and handed to the results screen. SetUp loads the scene through cargar, which a test may call
 * again for a fresh start; that renews c, so card references have to be fetched after it. The card
 * to tap is picked from the page's own record, so the tests don't depend on which side the content
 * puts the right picture. Many waits end just before or just after a deadline, which pins the
 * delay from both sides.
 */
#include "activities/social/contacto_visual/scroll_control_contacto_visual.h"

#include <gtest/gtest.h>

#include "activities/social/social_fixture.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using Control = ScrollControlContactoVisual;
constexpr const char* kEscena = "HabilidadesSociales_ContactoVisual";
// The glide between neighbouring pages: 1/9 of the area at 0.5 a second.
constexpr double kDeslizamiento = (1.0 / 9) / 0.5;

class ContactoVisual : public SocialFixture {
protected:
    Control* c = nullptr;
    void SetUp() override { cargar(); }
    void cargar() {
        h.load(kEscena);
        c = &component<Control>("ScrollControlContactoVisual");
        h.step(2);
    }
    // The card of the current page that is (or is not) the right one.
    engine::Object& carta(bool derecha) {
        // Reads the current page, so it must be called before the answer that moves on: after the
        // tenth one i is 10, past the last page.
        const auto& o = c->iteracionObjetos[static_cast<size_t>(c->i)];
        // derecha means correct, not right-hand. With opcionCorrecta 2, asking for the right card
        // gives false == true, hence boton2; asking for the wrong one gives false == false, hence
        // boton1.
        const bool primera = (c->iteracionDatos[static_cast<size_t>(c->i)].opcionCorrecta == 1) == derecha;
        return primera ? *o.boton1 : *o.boton2;
    }
    static engine::Color borde(engine::Object& card) {
        return card.childByName("Borde1")->getComponent<engine::SpriteRenderer>()->color;
    }
    static engine::Color tinte(engine::Object& card) {
        return card.childByName("Dibujo")->getComponent<engine::Image>()->color;
    }
    void responder(bool derecha) {
        tap(carta(derecha));
        // Feedback 1.5 s, glide about 0.222 s and a margin of 0.1 s: after some 1.82 s the next
        // page has landed and takes taps.
        h.advance(1.5 + kDeslizamiento + 0.1);
    }
};

TEST_F(ContactoVisual, TheBuilderFillsTenPagesOfTwoUncaptionedPictures) {
    ASSERT_EQ(c->iteracionDatos.size(), 10u);
    ASSERT_EQ(c->iteracionObjetos.size(), 10u);
    int izquierda = 0;
    for (size_t p = 0; p < 10; ++p) {
        const auto& d = c->iteracionDatos[p];
        const auto& o = c->iteracionObjetos[p];
        EXPECT_EQ(o.boton1->parent()->name(), "Pagina" + std::to_string(p + 1));
        EXPECT_EQ(o.boton1->name(), "Imagen1");
        EXPECT_EQ(o.boton2->name(), "Imagen2");
        EXPECT_EQ(o.boton1->childByName("Dibujo")->getComponent<engine::Image>()->sprite, d.opcion1);
        EXPECT_EQ(o.boton2->childByName("Dibujo")->getComponent<engine::Image>()->sprite, d.opcion2);
        EXPECT_EQ(o.boton1->childByName("Texto"), nullptr) << "no caption names the answer";
        // The bool adds 1 or 0, so izquierda counts the pages whose first picture is right; ten or
        // none would let a child win by tapping one side throughout.
        izquierda += d.opcionCorrecta == 1;
    }
    EXPECT_GT(izquierda, 0);
    EXPECT_LT(izquierda, 10) << "the right picture stands on either side";
    EXPECT_EQ(h.label("TextoFase"), "1/10");
    EXPECT_EQ(h.label("Instruccion"), "Toca la imagen donde se miran a los ojos al platicar.");
    EXPECT_FALSE(h.log().contains(std::string(kEscena) + ":")) << "the content is complete";
}

TEST_F(ContactoVisual, PointsAreHitsTimesAHundredThroughSalir) {
    // Setting sumaAciertos directly covers all eleven possible totals without playing them; Salir
    // leaves the scene, hence the reload on each round.
    for (int aciertos = 0; aciertos <= 10; ++aciertos) {
        cargar();
        handoff::ultimaActividad = 3;
        c->sumaAciertos = aciertos;
        c->Salir();
        h.step();
        EXPECT_EQ(h.app().activeSceneName(), "Resultados");
        EXPECT_EQ(ResultadosController::puntos, aciertos * 100) << aciertos;
        EXPECT_EQ(ResultadosController::actividad, 0);
        EXPECT_EQ(ResultadosController::apartado, 4);
        EXPECT_EQ(SubmenuController::ultimaActividad, 0);
    }
}

// What a tap shows at once and 0.3 s later, right and wrong.
TEST_F(ContactoVisual, ATapClicksAtOnceAndShowsItsFeedback) {
    struct Caso {
        bool derecha;
        engine::Color borde, tinte;
        float escala;
        int elogios;
        bool marca;
    };
    for (Caso k :
         {Caso{true, engine::Color::bytes(25, 255, 0, 255), engine::Color::bytes(255, 255, 255, 255), 1.15f, 1, true},
          Caso{false, engine::Color::bytes(255, 0, 0, 255), engine::Color::bytes(160, 160, 160, 255), 1, 0, false}}) {
        cargar();
        // The scene is reloaded for the second case, but sounds of the first may still be counted,
        // so only differences from these baselines are compared.
        const int clics = played("click"), elogios = praised(), errores = played("error");
        engine::Object& card = carta(k.derecha);
        tap(card);
        EXPECT_EQ(played("click") - clics, 1) << k.derecha;
        EXPECT_EQ(praised() - elogios, k.elogios) << k.derecha;
        EXPECT_EQ(borde(card), k.borde) << k.derecha;
        EXPECT_EQ(tinte(card), k.tinte) << k.derecha;
        EXPECT_FLOAT_EQ(card.transform.localScale.x, k.escala) << k.derecha;
        EXPECT_EQ(c->correcto->activeInHierarchy(), k.marca) << k.derecha;
        EXPECT_EQ(played("error"), errores) << "not yet";
        h.advance(0.35);
        EXPECT_EQ(played("error") - errores, k.derecha ? 0 : 1) << k.derecha;
        if (!k.derecha) {
            // At 60 frames a second 0.3 s is 18 frames; a tolerance of 1.5 frames accepts 17 to
            // 19.
            EXPECT_NEAR(static_cast<double>(lastFrameOf("error") - lastFrameOf("click")) / 60, 0.3, 1.5 / 60);
        }
    }
}

// 1.5 s after the tap the mark goes, the counter reads 2/10 and the glide
// starts; taps before it lands are ignored; it lands exactly, then the
// lock clears.
TEST_F(ContactoVisual, TapsDuringFeedbackAndGlideAreIgnoredUntilThePageLands) {
    tap(carta(true));
    engine::Object& otra = *c->iteracionObjetos[0].boton1;
    h.advance(0.5);
    tap(otra);
    // 0.5 + 0.95 = 1.45 s, still short of the turn at 1.5 s; the 0.1 s further down carries the
    // clock past it.
    h.advance(0.95);
    EXPECT_EQ(h.label("TextoFase"), "1/10");
    EXPECT_TRUE(c->correcto->activeInHierarchy());
    h.advance(0.1);
    EXPECT_EQ(h.label("TextoFase"), "2/10");
    EXPECT_FALSE(c->correcto->activeInHierarchy());
    h.advance(kDeslizamiento / 2);
    // Calling the handler directly tests the lock itself, whether or not a tap could hit a moving
    // card.
    c->Seleccionar(*c->iteracionObjetos[1].boton1);  // the coming page, mid-glide
    EXPECT_TRUE(c->deshabilitarBotones);
    EXPECT_EQ(c->i, 1);
    EXPECT_EQ(played("click"), 1);
    h.advance(kDeslizamiento / 2 + 0.1);
    // Compared exactly: the glide must end on the stored position, not merely near it.
    EXPECT_EQ(c->scroll->horizontalNormalizedPosition(), c->posicionScroll[1]);
    EXPECT_FALSE(c->deshabilitarBotones);
}

TEST_F(ContactoVisual, AnotherNameClicksGradesNothingAndGlidesOn) {
    engine::Object& ajeno = h.app().createObject("Otro");
    c->Seleccionar(ajeno);
    EXPECT_EQ(played("click"), 1);
    EXPECT_EQ(praised() + played("error"), 0);
    h.advance(1.5 + kDeslizamiento + 0.1);
    EXPECT_EQ(c->sumaAciertos, 0);
    EXPECT_EQ(h.label("TextoFase"), "2/10");
    EXPECT_EQ(c->scroll->horizontalNormalizedPosition(), c->posicionScroll[1]);
    EXPECT_FALSE(c->deshabilitarBotones);
}

// Seven right and three wrong: the tenth tap keeps the lock and its mark;
// "Fade_out" 2 s later, "Resultados" with 700 one second after that.
TEST_F(ContactoVisual, TheTenthTapFadesTwoSecondsLaterAndHandsOverAtThree) {
    // Pages 0 to 2 are answered wrong and 3 to 8 right, six hits; the tenth tap below makes seven,
    // hence 700.
    for (int p = 0; p < 9; ++p) responder(p >= 3);
    EXPECT_EQ(h.label("TextoFase"), "10/10");
    // Fetched before the last answer, since carta would index page 10 once i has moved on.
    engine::Object& mal = carta(false);
    tap(carta(true));
    // The checks fall at 1.9 and 2.1 s around the fade, then at 2.9 and 3.1 s around the change of
    // scene.
    h.advance(1.9);
    EXPECT_NE(h.animState("Fader"), "Fade_out");
    tap(mal);
    EXPECT_EQ(c->i, 10) << "locked for good";
    h.advance(0.2);
    EXPECT_EQ(h.animState("Fader"), "Fade_out");
    EXPECT_TRUE(c->correcto->activeInHierarchy());
    h.advance(0.8);
    EXPECT_EQ(h.app().activeSceneName(), kEscena);
    h.advance(0.2);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 700);
}

}  // namespace
}  // namespace ondrel
