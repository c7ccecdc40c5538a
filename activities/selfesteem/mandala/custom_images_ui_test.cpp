/*
 * Checks the brush and pattern panels in the tools scene: the buttons made from the images, what a
 * pick leaves on the canvas, and how the two toggles share one place. Expected images come from
 * the same sample sets the canvas is compared with, so a button, an index and the pixels read can
 * be matched one to one.
 */
#include "activities/selfesteem/mandala/custom_images_ui.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "activities/selfesteem/mandala/pinceles_muestra.h"
#include "engine/render/texture.h"
#include "engine/script/layout_check.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

using canvas::DrawMode;
using Panels = DevHerramientasFixture;

TEST_F(Panels, AButtonPerImageInARowAndThePickedOneReachesTheCanvas) {
    struct Caso {
        const char *toggle, *panel;
        int elegido;
        bool patron;
    };
    for (const Caso& c :
         {Caso{"ToggleFormas", "PanelFormas", 0, false}, Caso{"ToggleFormas", "PanelFormas", 3, false},
          Caso{"TogglePatrones", "PanelPatrones", 3, true}, Caso{"TogglePatrones", "PanelPatrones", 1, true}}) {
        SCOPED_TRACE(std::string(c.panel) + " " + std::to_string(c.elegido));
        engine::Object& panel = oculto(c.panel);
        // A pick closes the panel without touching the toggle, so the toggle can still be on from
        // an earlier case. Then the panel is opened directly, as a tap would not be turning the
        // toggle on.
        if (component<engine::Toggle>(c.toggle).isOn())
            panel.getComponent<CustomImagesUI>()->OpenPanel();
        else
            h.tap(c.toggle);  // the toggle shows its panel
        ASSERT_TRUE(panel.activeSelf());
        const auto& imagenes = c.patron ? mandala::PatronesMuestra() : mandala::PincelesMuestra();
        auto boton = [&](int i) -> engine::Object& {
            // start names each copy after the template, followed by a space and the index.
            return *panel.findDescendant("BotonImagen " + std::to_string(i));
        };
        ASSERT_EQ(panel.children().size(), imagenes.size() + 1);  // the hidden template and a button each
        for (size_t i = 0; i < imagenes.size(); ++i) {
            engine::Object& b = boton(static_cast<int>(i));
            // Compares the texture pointers, so the button must show the very texture of the set,
            // not an equal one.
            EXPECT_EQ(b.getComponent<engine::Image>()->texture, imagenes[i]);
            EXPECT_FLOAT_EQ(engine::rectOf(b).anchoredPosition.x - engine::rectOf(boton(0)).anchoredPosition.x,
                            60.f * static_cast<float>(i));  // 52 px buttons, 8 px apart
        }
        // Buttons in both panels have the same names, so the tap goes to the object found inside
        // this panel rather than to a name.
        tapIn(boton(c.elegido), 0.5f, 0.5f);
        EXPECT_FALSE(panel.activeSelf());
        const auto& pixels = imagenes[static_cast<size_t>(c.elegido)]->pixels();
        EXPECT_EQ(c.patron ? lienzo().selectedPattern : lienzo().selectedBrush, c.elegido);
        EXPECT_EQ(c.patron ? lienzo().painting.patternBrush.bytes : lienzo().painting.customBrush.bytes, pixels);
        EXPECT_EQ(lienzo().drawMode, c.patron ? DrawMode::Pattern : DrawMode::CustomBrush);
    }
}

// Follows a picked brush through to the pixels: choosing in the panel, then one touch in the
// middle of the drawing area.
TEST_F(Panels, ThePickedBrushStampsWhereTheFingerTouches) {
    h.tap("ToggleFormas");
    tapIn(*h.obj("PanelFormas").findDescendant("BotonImagen 1"), 0.5f, 0.5f);  // the heart
    tapIn("AreaDibujo", 0.5f, 0.5f);
    const int c = lienzo().texWidth() / 2;
    // The stamp is centred on the touch, so the middle pixel shows the heart's own colour at full
    // alpha.
    EXPECT_EQ(canvas::ReadRgba(&lienzo().painting.pixels[canvas::PixelIndex(lienzo().texWidth(), c, c)]),
              (canvas::Rgba{233, 30, 99, 255}));
}

TEST_F(Panels, WithoutATemplateNothingIsMadeAndTheLineNamesTheObject) {
    engine::Object& a = h.app().createObject("SinPlantillaPinceles", &h.obj("Canvas"));
    a.addComponent<CustomBrushesUI>();
    engine::Object& b = h.app().createObject("SinPlantillaPatrones", &h.obj("Canvas"));
    b.addComponent<CustomPatternsUI>();
    // The objects were added after the scene loaded; this step runs their start. The canvas is
    // there, so the template is what is missing.
    h.step();
    // One line for each object: the name at its end tells the two apart.
    EXPECT_EQ(h.log().count("No buttonTemplate assigned at SinPlantillaPinceles"), 1);
    EXPECT_EQ(h.log().count("No buttonTemplate assigned at SinPlantillaPatrones"), 1);
    // start returned before its loop, so no button was made.
    EXPECT_TRUE(a.children().empty());
    EXPECT_TRUE(b.children().empty());
}

// Both pickers open in one place under the toggles: the one turned on last
// shows, alone, and the scene has no fault with either open.
TEST_F(Panels, ThePickersTakeTurnsInTheirPlace) {
    // Patterns, brushes, patterns: the switch is checked in both directions, and the pattern panel
    // is also opened a second time after being replaced.
    for (const char* otro : {"TogglePatrones", "ToggleFormas", "TogglePatrones"}) {
        SCOPED_TRACE(otro);
        h.tap(otro);
        const bool patrones = std::string(otro) == "TogglePatrones";
        EXPECT_EQ(component<engine::Toggle>("ToggleFormas").isOn(), !patrones);
        EXPECT_EQ(oculto("PanelFormas").activeSelf(), !patrones);
        EXPECT_EQ(oculto("PanelPatrones").activeSelf(), patrones);
        // Reports each fault as a failure with its description and goes on, so one run lists them
        // all.
        for (const engine::LayoutFault& f : engine::checkLayout(h.app(), {})) ADD_FAILURE() << engine::describe(f);
    }
    // No image was tapped in this test, so the mode follows from the last toggle alone.
    EXPECT_EQ(lienzo().drawMode, DrawMode::Pattern);
}

TEST_F(Panels, OpenAndCloseShowAndHideThePanel) {
    auto& ui = parte<CustomPatternsUI>("PanelPatrones");
    // Calls the panel directly, so showing and hiding is checked apart from the toggles.
    ui.OpenPanel();
    EXPECT_TRUE(oculto("PanelPatrones").activeSelf());
    ui.ClosePanel();
    EXPECT_FALSE(oculto("PanelPatrones").activeSelf());
}

}  // namespace
}  // namespace ondrel
