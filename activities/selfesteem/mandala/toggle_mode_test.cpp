/*
 * Presses the fill button and then the eraser button, checking the canvas's mode, the size control
 * and the fill button's colour after the presses.
 */
#include "activities/selfesteem/mandala/toggle_mode.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using canvas::DrawMode;

using ModeButtons = DevHerramientasFixture;

TEST_F(ModeButtons, TintThemselvesAndShowTheSizeOnlyForTheBrush) {
    engine::Object& tamano = *component<ToggleMode>("ModoRellenar").sizeGUI1;
    h.tap("ModoRellenar");
    EXPECT_EQ(lienzo().drawMode, DrawMode::FloodFill);
    EXPECT_FALSE(tamano.activeSelf());
    EXPECT_EQ(component<engine::Image>("ModoRellenar").color, engine::Color::bytes(190, 240, 255));
    h.tap("ModoBorrar");
    EXPECT_EQ(lienzo().drawMode, DrawMode::Eraser);
    EXPECT_TRUE(tamano.activeSelf());
    // The white comes from the eraser button's press, which tints its siblings; a button never
    // resets its own colour.
    EXPECT_EQ(component<engine::Image>("ModoRellenar").color, engine::Color::white());
}

}  // namespace
}  // namespace ondrel
