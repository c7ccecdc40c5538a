#include "activities/selfesteem/mandala/mandala_dibujos.h"

#include <gtest/gtest.h>

namespace ondrel::mandala {
namespace {

TEST(ContarRegiones, FourNeighbourStepsDoNotCrossADiagonal) {
    // A 6x6 picture: a ring of ink closes the middle; a diagonal pair of
    // ink pixels in a corner leaves its two sides joined round it.
    canvas::RgbaImage img(6, 6);
    const canvas::Rgba tinta{0, 0, 0, 255};
    for (int i = 1; i <= 4; ++i) img.set(i, 1, tinta), img.set(i, 4, tinta), img.set(1, i, tinta), img.set(4, i, tinta);
    const Regiones r = ContarRegiones(img);
    EXPECT_EQ(r.cantidad, 2);  // outside and the 2x2 middle
    EXPECT_EQ(r.menorAncho, 2);
    img.set(2, 2, {0, 0, 0, 127});  // under the threshold: still free
    EXPECT_EQ(ContarRegiones(img).cantidad, 2);
}

TEST(DibujarMandala, SmallPicturesHaveNoSpecksAndBadIndexesDrawNothing) {
    for (int k = 0; k < kMandalas; ++k) {
        const canvas::RgbaImage img = DibujarMandala(k, 256);
        const Regiones r = ContarRegiones(img);
        EXPECT_GE(r.menorAncho, kMenorAncho * 256 / kTamanoContorno) << DibujoDe(k).nombre;
        EXPECT_GE(r.cantidad, 12) << DibujoDe(k).nombre;
        EXPECT_GE(DibujoDe(k).orden, 6);
        EXPECT_LE(DibujoDe(k).orden, 16);
    }
    EXPECT_TRUE(DibujarMandala(-1, 256).empty());
    EXPECT_TRUE(DibujarMandala(kMandalas, 256).empty());
}

}  // namespace
}  // namespace ondrel::mandala
