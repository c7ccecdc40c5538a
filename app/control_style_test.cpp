// The controls of every scene, settled, at 1280x720: every back and forward
// arrow wears the app's one arrow look (a round orange disc, grey while
// disabled, with a white triangle), a button's label keeps clear of the
// button's edges, and an empty field's hint reads on the field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "app/testing/painted_scene.h"
#include "core/widgets/boton.h"
#include "core/widgets/boton_flecha2_script.h"
#include "core/widgets/boton_flecha3.h"
#include "core/widgets/boton_flecha3_script.h"
#include "core/widgets/boton_flecha_script.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/script/layout_check.h"
#include "engine/testing/harness.h"
#include "engine/testing/param_name.h"
#include "engine/text/text_layout.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

namespace color = kit::color;
using engine::Color;
using engine::Object;

bool isArrow(const Object& o) {
    return o.hasComponent<BotonFlecha3Script>() || o.hasComponent<BotonFlechaScript>() ||
           o.hasComponent<FlechaSelectSoltar>();
}

bool sameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// What is wrong with the arrow's look; empty when none.
std::string lookFault(Object& o) {
    const auto* disc = o.getComponent<engine::Image>();
    if (!disc) return "no disc";
    if (!sameRgb(disc->color, color::boton) && !sameRgb(disc->color, color::botonDeshabilitado))
        return "disc not in the button colours";
    // An arrow shown disabled still names the colour it takes when enabled.
    if (const auto* s = o.getComponent<BotonFlecha3Script>(); s && !sameRgb(s->colorIdle, color::boton))
        return "enabled colour not the button's";
    if (const auto* s = o.getComponent<botonFlecha3>();
        s && (!sameRgb(s->normal, color::boton) || !sameRgb(s->deshabilitado, color::botonDeshabilitado)))
        return "enabled or disabled colour not the button's";
    const engine::Vec2 size = engine::rectOf(o).size();
    if (std::abs(size.x - size.y) > 1 || disc->cornerRadius * 2 < size.x - 1) return "not a round disc";
    const Object* texto = o.childByName("Texto");
    const auto* t = texto ? texto->getComponent<engine::Text>() : nullptr;
    if (!t || (t->text != "▶" && t->text != "◀")) return "no triangle label";
    if (t->color != color::textoClaro) return "triangle not white";
    return "";
}

// Reference pixels between a button's label and each side of the button.
constexpr float kMargen = 16;

// The image that shows a button: a text button's own, an exit button's child "Icono".
const engine::Image* buttonImage(const Object& o) {
    if (o.hasComponent<Boton>()) return o.getComponent<engine::Image>();
    const Object* icono = o.childByName("Icono");
    return icono && o.hasComponent<engine::EventTrigger>() ? icono->getComponent<engine::Image>() : nullptr;
}

class ControlStyle : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        registerAllScenes(h.app());
        h.clock().time = {2024, 5, 10, 10, 0, 0};
        h.load(GetParam());
        h.advance(2.0);
    }
    engine::Harness h;
};

TEST_P(ControlStyle, EveryArrowHasTheAppsLook) {
    h.app().forEachObject([](Object& o) {
        if (!o.activeInHierarchy() || !isArrow(o)) return;
        EXPECT_EQ(lookFault(o), "") << o.name();
    });
}

TEST_P(ControlStyle, ButtonLabelsKeepClearOfTheEdges) {
    h.app().forEachObject([](Object& o) {
        const engine::Image* img = buttonImage(o);
        if (!img || !o.activeInHierarchy()) return;
        const Object* texto = img->object().childByName("Texto");
        const auto* t = texto ? texto->getComponent<engine::Text>() : nullptr;
        if (!t || t->text.empty()) return;
        const float ancho = engine::rectOf(const_cast<Object&>(img->object())).size().x;
        EXPECT_LE(t->layout().width + 2 * kMargen, ancho) << o.name() << " \"" << t->text << "\"";
    });
}

// The exit button at the top left leaves the screen's title clear: the
// title's drawn text starts to the right of the button.
TEST_P(ControlStyle, TheExitButtonLeavesTheTitleClear) {
    Object* boton = h.app().find("BotonSalir");
    Object* titulo = h.app().find("Titulo");
    if (!boton || !titulo || !boton->activeInHierarchy() || !titulo->activeInHierarchy()) return;
    const auto* t = titulo->getComponent<engine::Text>();
    if (!t || t->text.empty() || t->alignment != engine::Text::Align::MiddleCenter) return;
    engine::Vec2 c[4];
    engine::RectTransform& rt = engine::rectOf(*titulo);
    rt.screenCorners(c);
    const float escala = (c[2].x - c[1].x) / rt.size().x;
    const float inicio = rt.screenCenter().x - t->layout().width * escala / 2;
    engine::rectOf(*boton).screenCorners(c);
    EXPECT_GE(inicio, c[2].x) << "\"" << t->text << "\" starts under the exit button";
}

// An empty field's hint, softer than typed text, still reads like body text.
TEST_P(ControlStyle, InputHintsReadOnTheirField) {
    h.app().forEachObject([](Object& o) {
        const auto* field = o.getComponent<engine::InputField>();
        const auto* hint = field ? dynamic_cast<const engine::Text*>(field->placeholder.get()) : nullptr;
        const auto* fondo = o.getComponent<engine::Image>();
        if (!hint || !fondo) return;
        EXPECT_GE(engine::contrastRatio(hint->color, fondo->color), 4.5) << o.name() << " \"" << hint->text << "\"";
    });
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ControlStyle, ::testing::ValuesIn(testing::registeredScenes()),
                         engine::testing::NamedParam{});

}  // namespace
}  // namespace ondrel
