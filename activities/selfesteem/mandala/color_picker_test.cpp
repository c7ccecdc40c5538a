#include "activities/selfesteem/mandala/color_picker.h"

#include <string>
#include <vector>

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "engine/script/layout_check.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace ondrel {
namespace {

using canvas::Rgba;
using Palette = DevHerramientasFixture;

// The palette's swatches by row from the bottom, as drawn for the scene.
constexpr Rgba kFondo0 = {183, 28, 28, 255}, kFuerte2 = {253, 216, 53, 255}, kClaro7 = {255, 255, 255, 255},
               kFuerte5 = {30, 136, 229, 255};

TEST_F(Palette, TheColourUnderThePointerWithTheAlphaBecomesThePaintColourAsItStands) {
    struct Caso {
        float ratio, fx, fy, alpha;  // fx, fy: fractions of the shown palette
        Rgba swatch;
        uint8_t a;
    };
    for (const Caso& c : {Caso{0.25f, 0.01f, 0.02f, 1.0f, kFondo0, 255}, Caso{0.25f, 0.30f, 0.50f, 0.5f, kFuerte2, 128},
                          Caso{0.5f, 0.30f, 0.50f, 0.2f, kFuerte2, 51}, Caso{0.5f, 0.99f, 0.98f, 1.0f, kClaro7, 255},
                          Caso{1.0f, 0.70f, 0.40f, 0.0f, kFuerte5, 0}}) {
        SCOPED_TRACE(testing::Message() << c.ratio << " " << c.fx << "," << c.fy << " alpha " << c.alpha);
        h.load(kDevLienzoHerramientas);
        h.step(2);
        auto& cp = parte<ColorPicker>("Paleta");
        cp.ratio = c.ratio;
        const float lerp = lienzo().painting.alphaLerpVal;
        h.tap("BotonPaleta");
        parte<engine::Slider>("Transparencia").setValue(c.alpha);
        tapIn("Paleta", c.fx, c.fy);
        EXPECT_EQ(lienzo().painting.paintColor, (Rgba{c.swatch.r, c.swatch.g, c.swatch.b, c.a}));
        EXPECT_EQ(lienzo().painting.alphaLerpVal, lerp);  // no blend values worked out
        EXPECT_EQ(parte<engine::Image>("Muestra").color,
                  engine::Color::bytes(c.swatch.r / 2, c.swatch.g / 2, c.swatch.b / 2, c.a));
    }
}

TEST_F(Palette, ClosesHalfASecondAfterThePickOnlyWhenAsked) {
    for (bool cerrar : {true, false}) {
        SCOPED_TRACE(cerrar);
        parte<ColorPicker>("Paleta").closeAfterPick = cerrar;
        h.tap("BotonPaleta");
        tapIn("Paleta", 0.5f, 0.5f);
        h.advance(ColorPicker::kCloseDelay - 0.05);
        EXPECT_TRUE(oculto("PanelPaleta").activeSelf());
        h.advance(0.1);
        EXPECT_EQ(oculto("PanelPaleta").activeSelf(), !cerrar);
        parte<ColorPicker>("Paleta").Close();
    }
}

// The close a pick asks for belongs to the window as the pick found it: a
// window closed and opened again meanwhile stays open, and "Pinceles"
// closes the palette at once, so the brush dialog never opens over a window
// about to vanish.
TEST_F(Palette, APicksCloseEndsWithTheWindowItWasMadeFor) {
    h.tap("BotonPaleta");
    tapIn("Paleta", 0.5f, 0.5f);
    parte<ColorPicker>("Paleta").Close();
    h.tap("BotonPaleta");
    h.advance(ColorPicker::kCloseDelay + 0.1);
    EXPECT_TRUE(oculto("PanelPaleta").activeSelf());

    tapIn("Paleta", 0.5f, 0.5f);
    h.tap("BotonPinceles");
    EXPECT_FALSE(oculto("PanelPaleta").activeSelf());
    EXPECT_TRUE(oculto("VentanaPinceles").activeSelf());
    h.advance(ColorPicker::kCloseDelay + 0.1);
    EXPECT_FALSE(oculto("PanelPaleta").activeSelf());
    EXPECT_TRUE(oculto("VentanaPinceles").activeSelf());
}

// The palette window opens clear of the brush and the pattern picker, so
// the one shown stays in reach while the window is open.
TEST_F(Palette, OpensClearOfThePickerPanels) {
    for (const char* modo : {"ToggleFormas", "TogglePatrones"}) {
        SCOPED_TRACE(modo);
        h.load(kDevLienzoHerramientas);
        h.step(2);
        h.tap(modo);
        h.tap("BotonPaleta");
        h.advance(0.6);
        engine::LayoutCheck check;
        check.rules = {engine::LayoutRule::ControlCovered};
        std::vector<std::string> tapados;
        for (const engine::LayoutFault& f : engine::checkLayout(h.app(), check)) tapados.push_back(f.object);
        EXPECT_EQ(tapados, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace ondrel
