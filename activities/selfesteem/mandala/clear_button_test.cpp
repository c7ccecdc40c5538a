#include "activities/selfesteem/mandala/clear_button.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"

namespace ondrel {
namespace {

using Clearing = DevHerramientasFixture;

// The button that clears on a press and the one that clears on a click:
// each clears the painting, and an undo brings it back.
TEST_F(Clearing, EitherButtonClearsTheCanvasAfterASnapshot) {
    for (const char* boton : {"BotonLimpiarAlTocar", "BotonLimpiarImagen"}) {
        SCOPED_TRACE(boton);
        lienzo().CallFloodFill(512, 512);
        const auto pintado = lienzo().painting.pixels;
        h.tap(boton);
        EXPECT_NE(lienzo().painting.pixels, pintado);
        lienzo().DoUndo();
        EXPECT_EQ(lienzo().painting.pixels, pintado);
    }
}

}  // namespace
}  // namespace ondrel
