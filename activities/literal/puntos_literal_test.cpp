/*
 * Pins down two shared helpers with fixed values: the points for a number of hits, and the scroll
 * positions of evenly spread pages together with their validity check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "activities/literal/encuentra_el_ejemplo/scroll_control_encuentra_el_ejemplo.h"
#include "core/actividad/actividad.h"
#include "engine/core/log.h"

namespace ondrel::literal {
namespace {

// The points of the three activities by hit count, from their single
// precision factors (a double product would give 251 for 3 at 83.333336).
TEST(PuntosLiteral, TablesByHitCount) {
    // The expected points are the product rounded up: 1 hit at 66.666664 gives 67, and 2 hits at
    // 90.90909 (181.8) give 182.
    struct Tabla {
        float factor;
        std::vector<int> puntos;
    };
    // The index in each row is the hit count, so the rows end at 1000 points for 11, 15 and 12
    // hits.
    const Tabla tablas[] = {
        {ScrollControlEncuentraElEjemplo::kPuntosPorAcierto,
         {0, 91, 182, 273, 364, 455, 546, 637, 728, 819, 910, 1000}},
        {66.666664f, {0, 67, 134, 200, 267, 334, 400, 467, 534, 600, 667, 734, 800, 867, 934, 1000}},
        {83.333336f, {0, 84, 167, 250, 334, 417, 500, 584, 667, 750, 834, 917, 1000}},
    };
    for (const Tabla& t : tablas)
        for (size_t n = 0; n < t.puntos.size(); ++n)
            EXPECT_EQ(actividad::puntosPorAciertos(static_cast<int>(n), t.factor), t.puntos[n])
                << t.factor << " x " << n;
}

TEST(PosicionesLiteral, PagesSpreadOverZeroToOneAndBadListsAreLogged) {
    // Eleven pages leave ten steps, so page index 3 sits at 3/10.
    const std::vector<float> p = actividad::posicionesDePaginas(11);
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p.front(), 0.f);
    EXPECT_EQ(p.back(), 1.f);
    EXPECT_FLOAT_EQ(p[3], 0.3f);
    engine::LogCapture log;
    EXPECT_TRUE(actividad::posicionesValidas(p, 11, "Escena"));
    EXPECT_TRUE(log.lines().empty());
    struct Caso {
        std::vector<float> posiciones;
    };
    // The bad lists are, in turn, too short (2 of 11), past 1 at the end and below 0 at the start.
    for (const Caso& c : {Caso{{0, 0.5f}}, Caso{{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.2f}},
                          Caso{{-0.1f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1}}})
        EXPECT_FALSE(actividad::posicionesValidas(c.posiciones, 11, "Escena"));
    // One line for each rejected list; the valid list above added none.
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
}  // namespace ondrel::literal
