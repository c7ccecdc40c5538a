/*
 * Checks that, once the fixture's scene has loaded and stepped, the image on "ColorInicial" holds
 * the same four colour bytes as the canvas's paint colour.
 */
#include "activities/selfesteem/mandala/get_start_color.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using StartColour = DevHerramientasFixture;

TEST_F(StartColour, TheImageTakesTheCanvasPaintColour) {
    const canvas::Rgba c = lienzo().painting.paintColor;
    EXPECT_EQ(component<engine::Image>("ColorInicial").color, engine::Color::bytes(c.r, c.g, c.b, c.a));
}

}  // namespace
}  // namespace ondrel
