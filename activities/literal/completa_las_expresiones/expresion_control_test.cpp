#include "activities/literal/completa_las_expresiones/expresion_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "activities/literal/completa_las_expresiones/ejemplo_respuesta_script.h"
#include "activities/literal/completa_las_expresiones/scroll_control_completa_las_expresiones.h"
#include "activities/literal/literal_fixture.h"
#include "engine/text/utf8.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

using Control = ScrollControlCompletaLasExpresiones;

// Page 2 of the scene: two expressions and three examples. Its handlers
// are called as the example's and expression's pointer events would.
class Enlace : public LiteralFixture {
protected:
    Control* c = nullptr;
    ExpresionControl* x[2] = {};
    void SetUp() override {
        h.load("Literalidad_CompletaLasExpresiones");
        c = &component<Control>("Paginas");
        for (size_t e = 0; e < 2; ++e) x[e] = c->controlDe(c->objetosIteracion[1].expresiones[e]);
        h.step(2);
    }
    void hover(ExpresionControl& e, int k) { k == 0 ? e.HoverE1() : k == 1 ? e.HoverE2() : e.HoverE3(); }
    void enlazar(ExpresionControl& e, int k) {
        e.down();
        hover(e, k);
        e.up();
    }
    std::string frase(int k) { return x[0]->e[static_cast<size_t>(k)].texto->text; }
    EjemploRespuestaScript& ejemplo(int k) {
        return *x[0]->ejemplo[static_cast<size_t>(k)]->getComponent<EjemploRespuestaScript>();
    }
    std::string palabras(int e) { return ExpresionControl::palabras(x[e]->textoExpresion->text); }
    void terminarEscritura() { h.step(40); }
};

TEST_F(Enlace, ReleasingOverAFreeExampleLinksAndTypesTheWords) {
    const std::string inicial = frase(1);
    EXPECT_EQ(inicial, x[0]->e[1].textoInicial) << "read after the controller wrote the phrases";
    EXPECT_NE(inicial.find("_"), std::string::npos);
    enlazar(*x[0], 1);
    EXPECT_EQ(x[0]->Respuesta, 1);
    EXPECT_TRUE(ejemplo(1).respondido);
    EXPECT_EQ(x[0]->lineRenderer->points.size(), 2u);
    EXPECT_EQ(x[0]->lineRenderer->points[1], x[0]->e[1].circulo->worldPosition()) << "snapped to the example's circle";
    terminarEscritura();
    EXPECT_NE(frase(1).find("<color=#00C8FF>" + palabras(0) + "</color>"), std::string::npos) << frase(1);
}

TEST_F(Enlace, AHeldExampleIsIgnoredAndTheLowerOfTwoUnderThePointerWins) {
    enlazar(*x[0], 1);
    enlazar(*x[1], 1);
    EXPECT_EQ(x[1]->Respuesta, -1) << "the hover on a held example is ignored";
    x[1]->down();
    x[1]->HoverE3();
    x[1]->HoverE1();
    x[1]->up();
    EXPECT_EQ(x[1]->Respuesta, 0);
}

TEST_F(Enlace, UndoByExpressionBlanksTheWordsAndByExampleRestoresThePhrase) {
    const std::string inicial = frase(2);
    enlazar(*x[0], 2);
    terminarEscritura();
    x[0]->down();  // pressed again: the link goes, a new drag starts
    EXPECT_EQ(x[0]->Respuesta, -1);
    EXPECT_FALSE(ejemplo(2).respondido);
    const std::string blancos(engine::codePointCount(palabras(0)), '_');
    EXPECT_NE(frase(2).find("<color=#00C8FF>" + blancos + "</color>"), std::string::npos) << frase(2);
    x[0]->up();

    enlazar(*x[0], 2);
    terminarEscritura();
    x[0]->DownE3();
    EXPECT_EQ(frase(2), inicial);
    EXPECT_EQ(x[0]->Respuesta, -1);
    EXPECT_FALSE(ejemplo(2).respondido);
    EXPECT_TRUE(x[0]->lineRenderer->points.empty());
}

// Pressing a linked expression while its words still type stops the typing
// and gives the example its starting text back, so a later link erases the
// whole blank and types the words in full.
TEST_F(Enlace, RePressingWhileTypingRestoresTheExample) {
    const std::string inicial = frase(0);
    enlazar(*x[0], 0);
    h.step(3);
    EXPECT_FALSE(frase(0) == inicial);
    x[0]->down();
    EXPECT_EQ(frase(0), inicial);
    x[0]->up();
    enlazar(*x[1], 0);
    terminarEscritura();
    EXPECT_NE(frase(0).find("<color=#00C8FF>" + palabras(1) + "</color>"), std::string::npos) << frase(0);
    EXPECT_EQ(frase(0).find('_'), std::string::npos);
}

TEST_F(Enlace, AfterGradingPressesOnTheExpressionAndExamplesDoNothing) {
    enlazar(*x[0], 1);
    x[0]->interactuable = false;
    const std::string antes = frase(1);
    x[0]->down();
    x[0]->DownE2();
    x[0]->up();
    EXPECT_EQ(x[0]->Respuesta, 1);
    EXPECT_TRUE(ejemplo(1).respondido);
    EXPECT_EQ(x[0]->lineRenderer->points.size(), 2u);
}

// On a label of its own: a blank of four erased in 4 frames, then "1. "
// and twelve characters typed in 12; a label under 3 code points types
// nothing, and empty words replace nothing.
TEST_F(Enlace, TypingFramesAndLabelsWithoutWords) {
    engine::Text& t = *x[0]->e[0].texto;
    t.text = "Hoy <color=#00C8FF>____</color>.";
    x[0]->startSequence(x[0]->EscribirRespuesta(engine::Handle<engine::Text>(&t), "1. dar el avión"));
    EXPECT_EQ(t.text, "Hoy <color=#00C8FF>___</color>.");
    h.step(3);
    EXPECT_EQ(t.text, "Hoy <color=#00C8FF></color>.");
    h.step(11);
    EXPECT_EQ(t.text, "Hoy <color=#00C8FF>dar el avió</color>.");
    h.step(1);
    EXPECT_EQ(t.text, "Hoy <color=#00C8FF>dar el avión</color>.") << "twelve code points in 12 frames";

    t.text = "Hoy <color=#00C8FF>____</color>.";
    x[0]->startSequence(x[0]->EscribirRespuesta(engine::Handle<engine::Text>(&t), "1."));
    h.step(6);
    EXPECT_EQ(t.text, "Hoy <color=#00C8FF>____</color>.");
    ExpresionControl::QuitarTextoRespuesta("1.", t);
    EXPECT_EQ(t.text, "Hoy <color=#00C8FF>____</color>.");
}

// The frame closes at its corners, the connector's fill is a disc, and an
// expression of two lines stays clear of its meaning.
TEST_F(Enlace, FramesCloseAtTheCornersAndTwoLinesKeepClearOfTheMeaning) {
    engine::Object& caja = x[0]->object();
    auto borde = [](engine::Object& o) {
        engine::Vec2 q[4];
        engine::rectOf(o).screenCorners(q);
        return std::array<float, 4>{std::min(q[0].x, q[2].x), std::max(q[0].x, q[2].x), std::min(q[0].y, q[2].y),
                                    std::max(q[0].y, q[2].y)};
    };
    const auto arriba = borde(*caja.childByName("Linea1")), derecha = borde(*caja.childByName("Linea2"));
    EXPECT_GE(arriba[1], derecha[1]) << "the top segment reaches the side's outer edge";
    EXPECT_FALSE(
        caja.childByName("Circulo")->childByName("Relleno")->getComponent<engine::SpriteRenderer>()->sprite.empty());

    engine::Text& expresion = *x[0]->textoExpresion;
    expresion.text = "1. estar en las nubes todo el santo día";
    const auto e = borde(expresion.object()), m = borde(*caja.childByName("Significado"));
    EXPECT_GT(expresion.preferredHeight(), 50) << "two lines";
    EXPECT_LE(expresion.preferredHeight(), e[3] - e[2]);
    EXPECT_GE(e[2], m[3]) << "the expression's box ends above the meaning's";
}

}  // namespace
}  // namespace ondrel
