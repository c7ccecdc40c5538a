/*
 * Exercises the whole colouring screen through taps on the loaded scene: tools, brush slider,
 * crayons, colour dialog and the way back to the chooser. Each test reads the result from the
 * canvas's state and from what the interface shows, so a control that changes only one of the two
 * fails.
 */
#include "activities/selfesteem/mandala/boton_mandalas_script.h"

#include "activities/selfesteem/mandala/color_ui_manager.h"
#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "core/actividad/actividad.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using canvas::DrawMode;
constexpr const char* kTools[] = {"BotonRellenar", "BotonPincel", "BotonBorrar"};

class Colouring : public MandalaFixture {
protected:
    // Every test starts 0.6 seconds into a freshly loaded screen, with the start-up choices of
    // tool and crayon already made.
    void SetUp() override {
        h.load(kMandalas);
        h.advance(0.6);
    }
    Trazalia& lienzo() { return component<Trazalia>("Lienzo"); }
    engine::Slider& slider() { return *h.obj("Slider").getComponent<engine::Slider>(); }
    int activos() {
        int n = 0;
        // Each flag counts as 0 or 1, so the sum is the number of active tools.
        for (const char* t : kTools) n += component<BotonMandalasScript>(t).activado;
        return n;
    }
};

TEST_F(Colouring, ToolTapsKeepExactlyOneToolActive) {
    struct Caso {
        std::vector<const char*> taps;
        const char* activo;
        DrawMode modo;
        bool panel;  // the brush panel was expanded
    };
    // The panel column depends on the taps made, not on the final tool. Brush, eraser, fill ends
    // on fill yet expects the panel expanded, because Activar opens it and never closes it.
    const Caso casos[] = {
        {{}, "BotonRellenar", DrawMode::FloodFill, false},
        {{"BotonPincel"}, "BotonPincel", DrawMode::Default, true},
        {{"BotonBorrar"}, "BotonBorrar", DrawMode::Eraser, true},
        {{"BotonPincel", "BotonBorrar", "BotonRellenar"}, "BotonRellenar", DrawMode::FloodFill, true},
        {{"BotonBorrar", "BotonPincel"}, "BotonPincel", DrawMode::Default, true},
        {{"BotonRellenar", "BotonRellenar"}, "BotonRellenar", DrawMode::FloodFill, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.activo);
        // Reloading puts the tools and the panel back to their starting state, so no case inherits
        // the taps of the one before.
        h.load(kMandalas);
        h.advance(0.3);
        for (const char* t : c.taps) {
            h.tap(t);
            h.advance(0.3);
        }
        EXPECT_EQ(activos(), 1);
        EXPECT_TRUE(component<BotonMandalasScript>(c.activo).activado);
        EXPECT_EQ(lienzo().drawMode, c.modo);
        EXPECT_EQ(h.animState("PincelScroll") == "Expander", c.panel);
        const bool brocha = c.modo != DrawMode::FloodFill;
        // The brush and the eraser share the slider's scale; fill expects 1 whatever the slider
        // says.
        const float escala = brocha ? slider().value() / 64 : 1;
        EXPECT_FLOAT_EQ(h.obj("sizeCircle").transform.localScale.x, escala);
        // The slider becomes usable when the panel is first opened and stays so after a return to
        // fill.
        EXPECT_EQ(slider().interactable, c.panel);
    }
}

// The screen's buttons wear the kit's button colours: the usual one at
// rest, the pressed one on the active tool, the light label on both.
TEST_F(Colouring, ButtonsWearTheKitsButtonColours) {
    const actividad::ButtonStyle kit;
    const char* botones[] = {"BotonRellenar", "BotonPincel",   "BotonBorrar",  "BotonDeshacer",
                             "BotonGuardar",  "BotonRegresar", "BotonTerminar"};
    for (const char* activo : {"BotonRellenar", "BotonPincel"}) {
        SCOPED_TRACE(activo);
        h.tap(activo);
        // Undo is no tool, so after its press it must be back in the usual colour while the active
        // tool keeps the pressed one.
        h.tap("BotonDeshacer");  // down and up again
        h.advance(0.3);
        for (const char* b : botones) {
            EXPECT_EQ(h.obj(b).getComponent<engine::Image>()->color,
                      b == std::string(activo) ? kit.seleccionado : kit.normal)
                << b;
            EXPECT_EQ(h.obj(b).child(0)->getComponent<engine::Text>()->color, kit.colorTexto) << b;
        }
    }
}

TEST_F(Colouring, SliderSetsTheBrushAndItsReadOut) {
    EXPECT_EQ(slider().value(), static_cast<float>(lienzo().painting.brushSize));  // taken at start
    // 32 is half of the maximum 64, hence the scale of 0.5 on both axes.
    slider().setValue(32);
    EXPECT_FLOAT_EQ(h.obj("sizeCircle").transform.localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(h.obj("sizeCircle").transform.localScale.y, 0.5f);
    EXPECT_EQ(h.label("sizeText"), "32");
    EXPECT_EQ(lienzo().painting.brushSize, 32);
}

TEST_F(Colouring, CrayonsGiveTheirExactBytesAndStandOut) {
    auto& paleta = component<ColorUIManager>("Paleta");
    EXPECT_EQ(played("tick"), 1);  // the first crayon, at start
    EXPECT_EQ(lienzo().painting.paintColor, (canvas::Rgba{229, 57, 53, 255}));
    for (size_t i = 0; i < paleta.colores.size(); ++i) {
        engine::Object& c = *paleta.colores[i].objetoColor;
        // The tap goes by name, so each crayon object needs a name of its own.
        h.tap(c.name());
        const engine::Color k = c.getComponent<engine::Image>()->color;
        const canvas::Rgba b = lienzo().painting.paintColor;
        // The expected bytes come from the crayon's own image, so the colour painted is the colour
        // seen; alpha is always 255.
        EXPECT_EQ(
            b, (canvas::Rgba{engine::Color::toByte(k.r), engine::Color::toByte(k.g), engine::Color::toByte(k.b), 255}));
        // The chosen crayon sits at -24 and the others at -46, which also proves that the previous
        // choice was put back.
        for (const auto& o : paleta.colores)
            EXPECT_FLOAT_EQ(engine::rectOf(*o.objetoColor).offsetMin().x, o.objetoColor.get() == &c ? -24.f : -46.f);
    }
    // One tick at start leaves twelve for the taps in the loop.
    EXPECT_EQ(played("tick"), 13);
    // The last crayon of the palette is white, and it stays chosen after the loop.
    EXPECT_EQ(lienzo().painting.paintColor, (canvas::Rgba{255, 255, 255, 255}));
}

// The dialog is closed in two ways. Its close button must leave the paint red, while a second tap
// on the multicolour crayon must take over the swatch.
TEST_F(Colouring, ColourDialogTakesTheSwatchOnlyWhenClosedByTheCrayon) {
    auto& muestra = *h.obj("Muestra").getComponent<engine::Image>();
    const canvas::Rgba rojo = lienzo().painting.paintColor;
    h.tap("CrayonMulticolor");
    h.advance(0.4);
    EXPECT_FLOAT_EQ(engine::rectOf(h.obj("CrayonMulticolor")).offsetMin().x, 47.f);
    tapIn("Selector", 0.3f, 0.5f);  // in the square
    // The colour is copied now, since muestra is a reference and would follow later changes.
    const engine::Color elegido = muestra.color;
    h.tap("BotonCerrarColor");
    h.advance(0.4);
    EXPECT_EQ(lienzo().painting.paintColor, rojo);

    // The dialog is opened again without touching the selector, so the colour picked earlier must
    // have survived the first closing.
    h.tap("CrayonMulticolor");
    h.advance(0.4);
    h.tap("CrayonMulticolor");
    h.advance(0.4);
    EXPECT_EQ(lienzo().painting.paintColor,
              (canvas::Rgba{engine::Color::toByte(elegido.r), engine::Color::toByte(elegido.g),
                            engine::Color::toByte(elegido.b), 255}));
    EXPECT_FLOAT_EQ(engine::rectOf(h.obj("CrayonMulticolor")).offsetMin().x, 47.f);
    // Had the pick been pure red, the tap in the selector would have proved little.
    EXPECT_NE(elegido, engine::Color::bytes(255, 0, 0));
}

TEST_F(Colouring, BackDialogReachesTheChooserWithNoScore) {
    h.tap("BotonRegresar");
    h.advance(0.5);
    h.tap("BotonSiModalRegresar");
    // 0.9 seconds after the yes the screen must still be there, and at 1.2 the chooser must have
    // loaded.
    h.advance(0.9);
    EXPECT_EQ(h.app().activeSceneName(), kMandalas);
    h.advance(0.3);
    EXPECT_EQ(h.app().activeSceneName(), kMenuMandalas);
}

}  // namespace
}  // namespace ondrel
