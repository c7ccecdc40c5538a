#include "activities/selfesteem/puntos_autoestima.h"

#include <gtest/gtest.h>

#include <vector>

namespace ondrel::autoestima {
namespace {

TEST(PuntosAutoestima, QuizPointsOverHits) {
    const int esperado[] = {0, 250, 500, 750, 1000};
    for (int aciertos = 0; aciertos <= 4; ++aciertos) EXPECT_EQ(puntosPorAciertos(aciertos), esperado[aciertos]);
}

// Failed tries per word -> points, summed in single precision as the screen sums.
TEST(PuntosAutoestima, DetectiveTable) {
    struct Caso {
        std::vector<int> fallos;  // words not listed are right at the first try
        int puntos;
    };
    const std::vector<Caso> casos = {
        {{}, 1000},
        {{1}, 962},
        {{2}, 949},
        {{3}, 943},
        {{1, 1}, 924},
        {{1, 1, 1, 1, 1, 1}, 770},
        {std::vector<int>(13, 1), 501},
    };
    for (const auto& c : casos) {
        std::vector<int> intentos(13, 0);
        for (size_t i = 0; i < c.fallos.size(); ++i) intentos[i] = c.fallos[i];
        float suma = 0;
        for (int n : intentos) suma += creditoPalabra(n);
        EXPECT_EQ(puntosDetective(suma), c.puntos) << "suma " << suma;
    }
}

TEST(PuntosAutoestima, EveryCountPicksABand) {
    const int banda[] = {2, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0};
    for (int p = 0; p <= 10; ++p) EXPECT_EQ(bandaAutoestima(p), banda[p]) << p;
}

}  // namespace
}  // namespace ondrel::autoestima
