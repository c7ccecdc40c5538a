/*
 * Checks the brush dialog by tapping through the tools scene and moving the clock by hand: the
 * background's state, the delayed close after a pick, and the removal when there are no brushes.
 * The last test builds its own dialogs; the others use the scene's.
 */
#include "activities/selfesteem/mandala/custom_brush_dialog.h"

#include "activities/selfesteem/mandala/custom_brush_picker.h"
#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "activities/selfesteem/mandala/pinceles_muestra.h"
#include "engine/render/texture.h"

namespace ondrel {
namespace {

using BrushDialog = DevHerramientasFixture;

TEST_F(BrushDialog, OpeningSwitchesTheBackgroundsLayerAndAPickClosesShortlyAfter) {
    auto& d = component<CustomBrushDialog>("DialogoPinceles");
    engine::Object& fondo = oculto("FondoModal");
    // start runs show(false), so the closed state includes the background's layer, not just its
    // visibility.
    EXPECT_FALSE(d.isOpen());
    EXPECT_FALSE(fondo.activeSelf());
    EXPECT_EQ(fondo.layer, CustomBrushDialog::kIgnoredLayer);
    h.tap("BotonPinceles");
    EXPECT_TRUE(oculto("VentanaPinceles").activeSelf());
    EXPECT_TRUE(fondo.activeSelf());
    EXPECT_EQ(fondo.layer, CustomBrushDialog::kModalLayer);

    h.tap("Pincel 2");
    EXPECT_EQ(lienzo().selectedBrush, 2);
    // The index alone is not enough: the brush's pixels must have been read into the canvas too.
    EXPECT_EQ(lienzo().painting.customBrush.bytes, mandala::PincelesMuestra()[2]->pixels());
    // The close is due at 0.3 s: still open at 0.25 s, closed at 0.35 s.
    h.advance(CustomBrushPicker::kCloseDelay - 0.05);
    EXPECT_TRUE(d.isOpen());
    h.advance(0.1);
    EXPECT_FALSE(d.isOpen());
    EXPECT_FALSE(oculto("VentanaPinceles").activeSelf());
    EXPECT_EQ(fondo.layer, CustomBrushDialog::kIgnoredLayer);
}

// Closed and opened again before the close a pick asked for, the dialog
// stays open: that close was for the dialog as the pick found it.
TEST_F(BrushDialog, APicksCloseEndsWithTheDialogItWasMadeFor) {
    auto& d = component<CustomBrushDialog>("DialogoPinceles");
    h.tap("BotonPinceles");
    h.tap("Pincel 1");
    h.tap("Cerrar");
    h.tap("BotonPinceles");
    // 0.4 s is past the pick's 0.3 s delay, but the tap on Cerrar ended the stage that close was
    // tied to.
    h.advance(CustomBrushPicker::kCloseDelay + 0.1);
    EXPECT_TRUE(d.isOpen());
}

TEST_F(BrushDialog, WhileOpenTheBackgroundKeepsTheFingerOffTheCanvas) {
    // A copy of the pixels, so later painting can't change what is compared.
    const auto antes = lienzo().painting.pixels;
    h.tap("BotonPinceles");
    tapIn("AreaDibujo", 0.5f, 0.95f);  // above the window
    EXPECT_EQ(lienzo().painting.pixels, antes);
    h.tap("Cerrar");
    EXPECT_FALSE(component<CustomBrushDialog>("DialogoPinceles").isOpen());
    // The same spot paints once the dialog is closed, which shows that the first tap was stopped
    // by the dialog and did not simply miss the canvas.
    tapIn("AreaDibujo", 0.5f, 0.95f);
    EXPECT_NE(lienzo().painting.pixels, antes);
}

TEST_F(BrushDialog, WithoutCloseAfterPickOrByTogglingTwiceItStaysAsTold) {
    auto& d = component<CustomBrushDialog>("DialogoPinceles");
    parte<CustomBrushPicker>("Cuadricula").closeAfterPick = false;
    h.tap("BotonPinceles");
    h.tap("Pincel 1");
    h.advance(1);
    EXPECT_TRUE(d.isOpen());
    EXPECT_EQ(lienzo().selectedBrush, 1);
    // From open, one toggle closes at once, with no delay.
    d.ToggleDialog();
    EXPECT_FALSE(d.isOpen());
}

TEST_F(BrushDialog, ADialogRemovesItselfWhenTheCanvasHasNoBrushes) {
    for (bool conPinceles : {true, false}) {
        SCOPED_TRACE(conPinceles);
        lienzo().customBrushes = conPinceles ? mandala::PincelesMuestra() : decltype(lienzo().customBrushes){};
        const std::string nombre = conPinceles ? "ConPinceles" : "SinPinceles";
        engine::Object& o = h.app().createObject(nombre, &h.obj("Canvas"));
        engine::Object& fondo = h.app().createObject("Fondo" + nombre, &o);
        o.addComponent<CustomBrushDialog>().modalBackground = engine::Handle<engine::Object>(&fondo);
        // The step runs the new dialog's start. Destroying its object takes the child background
        // along, so both lookups must agree.
        h.step();
        EXPECT_EQ(buscar(nombre) != nullptr, conPinceles);
        EXPECT_EQ(buscar("Fondo" + nombre) != nullptr, conPinceles);
    }
}

}  // namespace
}  // namespace ondrel
