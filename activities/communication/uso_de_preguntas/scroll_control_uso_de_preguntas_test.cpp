#include "activities/communication/uso_de_preguntas/scroll_control_uso_de_preguntas.h"

#include "activities/communication/communication_fixture.h"
#include "core/screens/reproductor_aleatorio.h"

namespace ondrel {
namespace {

using Control = ScrollControlUsoDePreguntas;

class UsoDePreguntas : public CommunicationFixture {
protected:
    void SetUp() override {
        h.load("Comunicacion_UsoDePreguntas");
        c = h.obj("ScrollControlUsoDePreguntas").getComponent<Control>();
        ASSERT_NE(c, nullptr);
        // Voices of known lengths: 1.5 s and 2 s.
        for (Control::IteracionDatos& d : c->iteracionDatos) {
            d.audio1 = engine::AudioClip::silence("voz1", 1.5f);
            d.audio2 = engine::AudioClip::silence("voz2", 2.f);
        }
        h.step();
    }
    bool encendida(const char* flecha) { return h.obj(flecha).getComponent<engine::Image>()->raycastTarget; }
    std::string linea(int n) {
        const Control::IteracionObjetos& o = c->iteracionObjetos[static_cast<size_t>(c->fase - 1)];
        return (n == 1 ? o.textodialogo1 : o.textodialogo2)->text;
    }
    Control* c = nullptr;
};

// The second line is locked until the first has been started, has typed to
// its end, a second has passed and no voice plays; continue comes on only
// once the second line is over too.
TEST_F(UsoDePreguntas, ArrowsAndTheSecondLineWaitForTheLinesOfThePage) {
    EXPECT_FALSE(encendida("BotonContinuar"));
    EXPECT_FALSE(encendida("BotonAtras"));
    tap("Pagina1/Dialogo2");  // before the first line
    EXPECT_EQ(linea(2), "");
    tap("Pagina1/Dialogo1");
    seconds(0.3);
    tap("Pagina1/Dialogo2");  // while it types and sounds
    seconds(0.9);
    tap("Pagina1/Dialogo2");  // typed and past 1 s, but the voice still plays
    seconds(0.6);
    EXPECT_EQ(linea(2), "");
    EXPECT_FALSE(encendida("BotonContinuar"));
    tap("Pagina1/Dialogo2");
    seconds(1.5);
    EXPECT_EQ(linea(2), c->iteracionDatos[0].dialogo2);
    EXPECT_FALSE(encendida("BotonContinuar"));  // the second voice still plays
    seconds(0.7);
    EXPECT_TRUE(encendida("BotonContinuar"));

    tap("BotonContinuar");
    seconds(2);
    EXPECT_EQ(h.label("TextoFase"), "2/6");
    EXPECT_FLOAT_EQ(c->scroll->horizontalNormalizedPosition(), c->posicionScroll[1]);
    EXPECT_FALSE(encendida("BotonContinuar"));
    EXPECT_TRUE(encendida("BotonAtras"));
    tap("BotonAtras");
    seconds(2);
    EXPECT_EQ(h.label("TextoFase"), "1/6");
    EXPECT_TRUE(encendida("BotonContinuar"));  // page 1 stays done
    EXPECT_FALSE(encendida("BotonAtras"));
    EXPECT_FLOAT_EQ(c->scroll->horizontalNormalizedPosition(), c->posicionScroll[0]);
}

// A bubble tapped on the page that slides away types nothing: the page
// coming in keeps its line and its hint together, untouched, until the
// child taps its own bubble.
TEST_F(UsoDePreguntas, ABubbleOfThePageSlidingAwayDoesNothing) {
    for (const char* globo : {"Pagina1/Dialogo1", "Pagina1/Dialogo2"}) {
        tap(globo);
        seconds(2.2);
    }
    for (const char* globo : {"Pagina1/Dialogo1", "Pagina1/Dialogo2"}) {
        SCOPED_TRACE(globo);
        if (c->fase == 2) {
            tap("BotonAtras");
            seconds(2);
        }
        tap("BotonContinuar");
        tap(globo);
        seconds(2);
        EXPECT_EQ(c->fase, 2);
        EXPECT_EQ(linea(1), "");
        EXPECT_TRUE(at("Pagina2/Dialogo1/Ayuda").activeSelf());
        EXPECT_FALSE(c->audioReproduciendo);
    }
    tap("Pagina2/Dialogo1");
    seconds(2);
    EXPECT_EQ(linea(1), c->iteracionDatos[1].dialogo1);
    EXPECT_FALSE(at("Pagina2/Dialogo1/Ayuda").activeSelf());
}

TEST_F(UsoDePreguntas, BackOnTheFirstPageDoesNothing) {
    c->clickAtras();
    seconds(1);
    EXPECT_EQ(c->fase, 1);
    EXPECT_EQ(h.label("TextoFase"), "1/6");
    EXPECT_FLOAT_EQ(c->scroll->horizontalNormalizedPosition(), c->posicionScroll[0]);
    EXPECT_EQ(h.log().count("no hay página antes"), 1);
}

// The glide lands on its target exactly, also from a start within the
// landing distance and from the target itself.
TEST_F(UsoDePreguntas, GlideLandsOnTheTarget) {
    for (float desde : {0.f, 0.59995f, 0.6f, 1.f}) {
        SCOPED_TRACE(desde);
        c->scroll->setHorizontalNormalizedPosition(desde);
        c->startSequence(c->moverScroll(desde, 0.6f, Control::kVelocidad));
        seconds(1.6);
        EXPECT_EQ(c->scroll->horizontalNormalizedPosition(), 0.6f);
    }
}

TEST_F(UsoDePreguntas, AVoiceLowersTheMusicThenRaisesItToTheFixedCeiling) {
    ReproductorAleatorio* m = ReproductorAleatorio::instance.get();
    ASSERT_NE(m, nullptr);
    tap("Pagina1/Dialogo1");
    EXPECT_FLOAT_EQ(m->volumenMax, 0.2f);
    seconds(1.6);
    EXPECT_FLOAT_EQ(m->volumenMax, 0.4f);
}

TEST_F(UsoDePreguntas, TheSaveDialogEndsOnce) {
    c->TerminarAct();
    c->TerminarAct();
    seconds(1.2);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(played("clickFinal"), 1);
    EXPECT_EQ(ResultadosController::puntos, 1000);
    EXPECT_EQ(ResultadosController::actividad, 3);
    EXPECT_EQ(ResultadosController::apartado, 3);
    EXPECT_EQ(SubmenuController::ultimaActividad, 3);
}

}  // namespace
}  // namespace ondrel
