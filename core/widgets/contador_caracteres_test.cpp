#include "core/widgets/contador_caracteres.h"

#include <gtest/gtest.h>

#include "core/widgets/ui_kit.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

// Typing shows the count; at the limit the count turns red, and a letter
// past it is not let in and makes the count pop.
TEST(ContadorCaracteres, CountsUpToTheLimitAndShowsWhereTypingStops) {
    engine::Harness h;
    h.app().registerScene("Campo", [](engine::App& app) {
        auto& canvas = kit::screenCanvas(app);
        engine::Image& fondo = kit::image(canvas, "Campo", {0, 0, 600, 80}, engine::Color::white());
        engine::Text& t = kit::label(fondo.object(), "Texto", "", {-50, 0, 500, 70});
        auto& f = fondo.object().addComponent<engine::InputField>();
        f.textComponent = engine::Handle<engine::Text>(&t);
        kit::limiteVisible(f, 5);
    });
    h.load("Campo");
    h.step();
    auto& field = *h.obj("Campo").getComponent<engine::InputField>();
    auto& count = *h.obj("Contador").getComponent<engine::Text>();
    EXPECT_EQ(count.text, "0/5");
    h.tap("Campo");
    h.type("ñand");
    EXPECT_EQ(count.text, "4/5");
    EXPECT_NE(h.animState("Contador"), "Lleno");
    const engine::Color normal = count.color;
    h.type("úes");
    EXPECT_EQ(field.text(), "ñandú");
    EXPECT_EQ(count.text, "5/5");
    EXPECT_NE(count.color, normal);
    EXPECT_EQ(h.animState("Contador"), "Lleno");
    h.key(engine::Key::Backspace);
    EXPECT_EQ(count.text, "4/5");
    EXPECT_EQ(count.color, normal);
    field.setText("abc");  // a text set from outside is counted too
    EXPECT_EQ(count.text, "3/5");
}

}  // namespace
}  // namespace ondrel
