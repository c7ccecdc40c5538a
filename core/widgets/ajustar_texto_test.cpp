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

}  // namespace
}  // namespace ondrel
