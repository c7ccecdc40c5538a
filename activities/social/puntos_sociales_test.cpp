/*
 * Pins the point formulas to tables of expected values, from no hits up to a full round. The
 * expected numbers depend on float rounding, so a change to double or to another order of
 * operations has to be checked against them.
 */
#include "activities/social/puntos_sociales.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ondrel::social {
namespace {

TEST(PuntosSociales, BuenosDiasByHits) {
    // The position in the list is the number of hits.
    const std::vector<int> esperados = {0, 167, 334, 500, 667, 834, 1000};
    for (int h = 0; h < static_cast<int>(esperados.size()); ++h) EXPECT_EQ(puntosBuenosDias(h), esperados[h]) << h;
}

TEST(PuntosSociales, PautasAndContactoByHits) {
    for (int h = 0; h <= 8; ++h) EXPECT_EQ(puntosPautas(h), h * 125) << h;
    for (int h = 0; h <= 10; ++h) EXPECT_EQ(puntosContacto(h), h * 100) << h;
}

// The shares are summed page by page, in single precision, as the screen sums them.
TEST(PuntosSociales, DistanciaByFailedChecksPerPage) {
    struct Caso {
        std::array<int, 4> intentos;
        int puntos;
    };
    // For example, {2, 0, 0, 0} sums to 1/3 + 3 = 3.3333, which times 250 is 833.33 and rounds up
    // to 834.
    const Caso casos[] = {{{0, 0, 0, 0}, 1000}, {{1, 0, 0, 0}, 875}, {{2, 0, 0, 0}, 834},
                          {{1, 1, 1, 1}, 500},  {{0, 1, 2, 3}, 521}, {{2, 2, 2, 2}, 334}};
    for (const Caso& c : casos) {
        float suma = 0;
        for (int i : c.intentos) suma += parteDePagina(i);
        EXPECT_EQ(puntosDistancia(suma), c.puntos) << c.intentos[0] << c.intentos[1] << c.intentos[2] << c.intentos[3];
    }
    EXPECT_EQ(puntosDistancia(5.0f), 1000);  // a page answered twice stays capped
}

}  // namespace
}  // namespace ondrel::social
