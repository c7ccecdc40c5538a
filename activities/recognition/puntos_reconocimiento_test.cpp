/*
 * Checks the three hit-to-point conversions against full tables indexed by hit count, so a changed
 * factor, rounding step or cap shows up at the exact count it affects.
 */
#include "activities/recognition/puntos_reconocimiento.h"

#include <gtest/gtest.h>

namespace ondrel::reconocimiento {
namespace {

TEST(PuntosReconocimiento, PosturesByHits) {
    const int tabla[] = {0,   48,  96,  143, 191, 239, 286, 334, 381, 429, 477,
                         524, 572, 620, 667, 715, 762, 810, 858, 905, 953, 1000};
    for (int aciertos = 0; aciertos <= 21; ++aciertos)
        EXPECT_EQ(puntosPosturas(static_cast<float>(aciertos)), tabla[aciertos]) << aciertos;
    // One hit past the table: 22 * 47.61905 is about 1047.6, which would round up to 1048 without
    // the cap.
    EXPECT_EQ(puntosPosturas(22), 1000);
}

TEST(PuntosReconocimiento, RecogniseYourEmotionsByHits) {
    const int tabla[] = {0, 77, 154, 231, 308, 385, 462, 539, 616, 693, 770, 847, 924, 1000};
    for (int aciertos = 0; aciertos <= 13; ++aciertos)
        EXPECT_EQ(puntosReconozco(aciertos), tabla[aciertos]) << aciertos;
}

TEST(PuntosReconocimiento, FacialExpressionsByHitsUncapped) {
    const int tabla[] = {0, 84, 167, 250, 334, 417, 500, 584, 667, 750, 834, 917, 1000, 1084};
    // Runs to 13, one more than the 12 pages, because 1083.3 rounded up to 1084 shows that nothing
    // caps the result.
    for (int aciertos = 0; aciertos <= 13; ++aciertos)
        EXPECT_EQ(puntosExpresiones(aciertos), tabla[aciertos]) << aciertos;
}

}  // namespace
}  // namespace ondrel::reconocimiento
