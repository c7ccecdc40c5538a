/*
 * Tests the helper controls on the development tools screen, where taps on toggles and buttons
 * must show up in the canvas's mode, pixels or mask. The tests share the fixture's canvas and set
 * the state they depend on before each tap.
 */
#include "activities/selfesteem/mandala/canvas_helpers.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "activities/selfesteem/mandala/mandala_texturas.h"
#include "activities/selfesteem/mandala/toggle_mode_ui.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

using canvas::DrawMode;

using Helpers = DevHerramientasFixture;

TEST_F(Helpers, ModeTogglesSetTheirModeAndTheCustomOnesNeedTheirImages) {
    struct Caso {
        const char* toggle;
        bool usaImagenes;
        DrawMode modo;
        bool encendido;
    };
    // The custom brush and pattern toggles appear twice. Without their images they must switch
    // themselves off again and leave the mode alone; with them they must take effect.
    for (const Caso& c :
         {Caso{"TogglePincel", false, DrawMode::Default, true}, Caso{"ToggleRelleno", false, DrawMode::FloodFill, true},
          Caso{"ToggleBorrador", false, DrawMode::Eraser, true},
          Caso{"ToggleLineas", false, DrawMode::ShapeLines, true},
          Caso{"ToggleFormas", false, DrawMode::FloodFill, false},
          Caso{"ToggleFormas", true, DrawMode::CustomBrush, true},
          Caso{"TogglePatrones", false, DrawMode::FloodFill, false},
          Caso{"TogglePatrones", true, DrawMode::Pattern, true}}) {
        SCOPED_TRACE(std::string(c.toggle) + (c.usaImagenes ? " con imágenes" : ""));
        // Fill is the starting mode, so a refused toggle is recognised by the mode still being
        // FloodFill.
        lienzo().drawMode = DrawMode::FloodFill;
        lienzo().useCustomBrushes = lienzo().useCustomPatterns = c.usaImagenes;
        auto& t = component<engine::Toggle>(c.toggle);
        // The toggle is put off silently, so the tap always turns it on and no handler runs
        // beforehand.
        t.setIsOnWithoutNotify(false);
        h.tap(c.toggle);
        EXPECT_EQ(t.isOn(), c.encendido);
        EXPECT_EQ(lienzo().drawMode, c.modo);
    }
    // Only one case taps the pattern toggle without images, hence a single line.
    EXPECT_EQ(h.log().count("No useCustomPatterns enabled, disabling custom brush button"), 1);
    engine::Object& panel = *component<ToggleCustomPatternModeUI>("TogglePatrones").panel;
    // The last case left the pattern toggle on, so its panel is showing; the next tap turns it off
    // and must hide it.
    EXPECT_TRUE(panel.activeSelf());
    h.tap("TogglePatrones");
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(Helpers, ModeButtonsTintThemselvesAndShowTheSizeOnlyForTheBrush) {
    // The size control is reached through the fill button but checked after both presses, which
    // works only if the two buttons share it.
    engine::Object& tamano = *component<ToggleMode>("ModoRellenar").sizeGUI1;
    h.tap("ModoRellenar");
    EXPECT_EQ(lienzo().drawMode, DrawMode::FloodFill);
    EXPECT_FALSE(tamano.activeSelf());
    EXPECT_EQ(component<engine::Image>("ModoRellenar").color, engine::Color::bytes(190, 240, 255));
    h.tap("ModoBorrar");
    EXPECT_EQ(lienzo().drawMode, DrawMode::Eraser);
    EXPECT_TRUE(tamano.activeSelf());
    // The eraser's press has to turn its sibling white again, as each button tints all three.
    EXPECT_EQ(component<engine::Image>("ModoRellenar").color, engine::Color::white());
}

TEST_F(Helpers, StartColourLimitsClearingAndImageSwitching) {
    const canvas::Rgba c = lienzo().painting.paintColor;
    // The image took its colour at start, and no paint colour has been chosen since.
    EXPECT_EQ(component<engine::Image>("ColorInicial").color, engine::Color::bytes(c.r, c.g, c.b, c.a));
    auto& adjust = component<AdjustBrushSize>("DeslizadorBrocha");
    EXPECT_EQ(adjust.minSize, 1);
    EXPECT_EQ(adjust.maxSize, 64);

    lienzo().CallFloodFill(512, 512);
    // The painted pixels are copied to compare with after each clear and after the undo.
    const auto pintado = lienzo().painting.pixels;
    h.tap("BotonLimpiarAlTocar");
    EXPECT_NE(lienzo().painting.pixels, pintado);
    lienzo().DoUndo();
    EXPECT_EQ(lienzo().painting.pixels, pintado);  // a snapshot came first
    // The undo has brought the painting back, so the second button has something to clear.
    h.tap("BotonLimpiarImagen");
    EXPECT_NE(lienzo().painting.pixels, pintado);

    auto& mascara = component<SetNewMaskImage>("BotonSiguienteMascara");
    // Three masks starting from index 0 give 1, 2 and then the wrap to 0.
    for (int k : {1, 2, 0}) {
        h.tap("BotonSiguienteMascara");
        EXPECT_EQ(mascara.index, k);
        EXPECT_EQ(lienzo().maskTex, mandala::Contorno(k));
    }
}

TEST_F(Helpers, TheCanvasVariantOnlyLogsItsInterfaceHiding) {
    lienzo().HideUI();
    lienzo().ShowUI();
    // The interface object staying active shows that the overrides replaced the hiding itself.
    EXPECT_TRUE(h.obj("Canvas").activeSelf());
    EXPECT_EQ(h.log().count("Do your overriding HideUI() here"), 1);
    EXPECT_EQ(h.log().count("Do your overriding ShowUI() here"), 1);
}

}  // namespace
}  // namespace ondrel
