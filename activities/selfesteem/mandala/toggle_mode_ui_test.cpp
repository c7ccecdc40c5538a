/*
 * Runs a table of toggles, each with the canvas's custom images enabled or not, and checks the
 * state and draw mode that one tap leaves. The custom toggles appear twice, once refused and once
 * accepted.
 */
#include "activities/selfesteem/mandala/toggle_mode_ui.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

using canvas::DrawMode;

using ModeToggles = DevHerramientasFixture;

TEST_F(ModeToggles, SetTheirModeAndTheCustomOnesNeedTheirImages) {
    struct Caso {
        const char* toggle;
        bool usaImagenes;
        DrawMode modo;
        bool encendido;
    };
    for (const Caso& c :
         {Caso{"TogglePincel", false, DrawMode::Default, true}, Caso{"ToggleRelleno", false, DrawMode::FloodFill, true},
          Caso{"ToggleBorrador", false, DrawMode::Eraser, true},
          Caso{"ToggleLineas", false, DrawMode::ShapeLines, true},
          Caso{"ToggleFormas", false, DrawMode::FloodFill, false},
          Caso{"ToggleFormas", true, DrawMode::CustomBrush, true},
          Caso{"TogglePatrones", false, DrawMode::FloodFill, false},
          Caso{"TogglePatrones", true, DrawMode::Pattern, true}}) {
        SCOPED_TRACE(std::string(c.toggle) + (c.usaImagenes ? " con imágenes" : ""));
        // A known starting mode: a refused custom toggle must leave FloodFill in place.
        lienzo().drawMode = DrawMode::FloodFill;
        lienzo().useCustomBrushes = lienzo().useCustomPatterns = c.usaImagenes;
        auto& t = component<engine::Toggle>(c.toggle);
        // Switched off silently, so the tap is what turns it on and runs the handler.
        t.setIsOnWithoutNotify(false);
        h.tap(c.toggle);
        EXPECT_EQ(t.isOn(), c.encendido);
        EXPECT_EQ(lienzo().drawMode, c.modo);
    }
    // Only the refused pattern row logs this; the brush toggle refuses without a message.
    EXPECT_EQ(h.log().count("No useCustomPatterns enabled, disabling custom brush button"), 1);
    // The last row left this toggle on, so its panel shows until the next tap turns it off.
    engine::Object& panel = *component<ToggleCustomPatternModeUI>("TogglePatrones").panel;
    EXPECT_TRUE(panel.activeSelf());
    h.tap("TogglePatrones");
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace ondrel
