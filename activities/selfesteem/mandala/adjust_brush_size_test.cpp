/*
 * Checks how AdjustBrushSize::start() fills in its limits, first on the scene's own slider and
 * then on two objects built by the test, one given a canvas and one not.
 */
#include "activities/selfesteem/mandala/adjust_brush_size.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"

namespace ondrel {
namespace {

using BrushLimits = DevHerramientasFixture;

TEST_F(BrushLimits, ASliderTakesItsCanvasLimitsAndKeepsItsOwnWithoutOne) {
    EXPECT_EQ(component<AdjustBrushSize>("DeslizadorBrocha").maxSize, lienzo().brushSizeMax);
    // 3 and 40 differ from the component's own 1 and 64, so a copy that never happened would show.
    lienzo().brushSizeMin = 3;
    lienzo().brushSizeMax = 40;
    for (bool conLienzo : {true, false}) {
        SCOPED_TRACE(conLienzo);
        const std::string nombre = conLienzo ? "AjusteConLienzo" : "AjusteSinLienzo";
        auto& ajuste = h.app().createObject(nombre).addComponent<AdjustBrushSize>();
        if (conLienzo) ajuste.painter = engine::Handle<engine::Object>(&lienzo().object());
        // The step comes before the checks because start() does the copying.
        h.step();
        EXPECT_EQ(ajuste.minSize, conLienzo ? 3 : 1);
        EXPECT_EQ(ajuste.maxSize, conLienzo ? 40 : 64);
    }
    EXPECT_EQ(h.log().count("No Trazalia assigned at AjusteSinLienzo"), 1);
}

}  // namespace
}  // namespace ondrel
