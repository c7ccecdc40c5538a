#include "core/widgets/ajustar_texto.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

TEST(AjustarTexto, ShrinksALongTextToItsBoxAndGrowsBackForAShortOne) {
    engine::Harness h;
    engine::Object& canvas = h.app().createObject("Canvas");
    canvas.addComponent<engine::Canvas>().referenceResolution = {1280, 720};
    engine::Object& o = h.app().createObject("Nombre", &canvas);
    engine::rectOf(o).sizeDelta = {440, 120};
    auto& t = o.addComponent<engine::Text>();
    t.bold = true;
    o.addComponent<AjustarTexto>();

    const struct {
        const char* text;
        bool full;  // keeps the full size
    } cases[] = {
        {"Yo soy...", true},
        {"Consejos para responder información personal", false},
        {"Entrevista", true},
    };
    for (const auto& c : cases) {
        t.text = c.text;
        h.step();
        EXPECT_LE(t.preferredHeight(), 120) << c.text;
        EXPECT_EQ(t.fontSize == 36, c.full) << c.text << " at " << t.fontSize;
    }
    t.text = "Una frase tan larga que ni con la letra más pequeña que se permite cabe en tres renglones de la caja";
    h.step();
    EXPECT_EQ(t.fontSize, 28);  // never below body text
}

// A name of one long word shrinks until the word fits a line whole, even
// below the body size when its least size allows it, but never under the
// least size a child reads: a word wider than the line there wraps. A name
// of words that fit wraps between them at a size a child reads.
TEST(AjustarTexto, KeepsEveryWordWholeWhenAskedDownToTheLeastReadableSize) {
    engine::Harness h;
    engine::Object& canvas = h.app().createObject("Canvas");
    canvas.addComponent<engine::Canvas>().referenceResolution = {1280, 720};
    engine::Object& o = h.app().createObject("Nombre", &canvas);
    engine::rectOf(o).sizeDelta = {340, 96};
    auto& t = o.addComponent<engine::Text>();
    t.bold = true;
    auto& fit = o.addComponent<AjustarTexto>();
    fit.tamanoMinimo = 12;
    fit.palabrasEnteras = true;
    t.text = "MMMMMMMMMMMMM";
    h.step();
    EXPECT_LE(t.preferredWidth(), 340);
    EXPECT_LT(t.fontSize, 28);
    EXPECT_GT(t.fontSize, engine::Text::kLeastSize);
    t.text = "MMMMMMMMMMMMMMMMMMMMMMMM";
    h.step();
    EXPECT_EQ(t.fontSize, engine::Text::kLeastSize) << "not the 12 asked for";
    EXPECT_GT(t.preferredWidth(), 340);
    EXPECT_LE(t.preferredHeight(), 96) << "wrapped on two lines";
    t.text = "María Guadalupe Ñúñez";
    h.step();
    EXPECT_GE(t.fontSize, 28);
    EXPECT_LE(t.preferredHeight(), 96);
    fit.palabrasEnteras = false;
    t.text = "MMMMMMMMMMMMMMMMMMMMMMMM";
    h.step();
    EXPECT_GE(t.fontSize, 28) << "without the rule a word may break over two lines";
}

}  // namespace
}  // namespace ondrel
