/*
 * Taps the mask button three times, following both the index and the canvas's mask texture.
 */
#include "activities/selfesteem/mandala/set_new_images.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "activities/selfesteem/mandala/mandala_texturas.h"

namespace ondrel {
namespace {

using NextImage = DevHerramientasFixture;

TEST_F(NextImage, EachTapHandsTheCanvasTheNextMaskAndWrapsAround) {
    auto& mascara = component<SetNewMaskImage>("BotonSiguienteMascara");
    // The index starts at 0, so the first tap gives mask 1 and the third wraps to 0.
    for (int k : {1, 2, 0}) {
        h.tap("BotonSiguienteMascara");
        EXPECT_EQ(mascara.index, k);
        EXPECT_EQ(lienzo().maskTex, mandala::Contorno(k));
    }
}

}  // namespace
}  // namespace ondrel
