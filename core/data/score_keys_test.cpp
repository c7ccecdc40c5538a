#include "core/data/score_keys.h"

#include <gtest/gtest.h>

#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "engine/db/sqlite.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

constexpr const char* kStars = "autoestima_detective_estrellas";
constexpr const char* kBest = "autoestima_detective_maxScore";

// The repair at start, from the rows and what the keys held.
TEST(ScoreKeys, TheStartAppliesTheRowsTheKeysDoNotHoldYet) {
    struct Case {
        const char* what;
        std::vector<int> rows;      // Puntaje of activity 7 of area 0, in ID order
        std::optional<int> marker;  // the last row the keys hold
        int stars, best;            // stored before the start
        int wantStars, wantBest, wantMarker;
    } cases[] = {
        {"no marker: every row from zero", {1000, 1000, 640}, std::nullopt, 0, 0, 2, 640, 3},
        {"the last row lost its keys", {1000, 300}, 1, 1, 0, 1, 300, 2},
        {"five stars: the best counts up to 1000", {1000, 1000}, 1, 5, 0, 5, 1000, 2},
        {"nothing lost", {1000, 640}, 2, 1, 640, 1, 640, 2},
        {"a database made again: keys kept", {500}, 9, 3, 800, 3, 800, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Harness h;
        Calificacion_DataService scores("OndrelDB.db");
        for (int p : c.rows) scores.Insertar(7, 0, p, "05/03/2024 04:07:09 p. m.");
        scores.Insertar(99, 0, 1000, "05/03/2024 04:07:09 p. m.");  // outside the catalogue: skipped
        auto& prefs = engine::PrefsStore::current();
        prefs.setInt(kStars, c.stars);
        prefs.setInt(kBest, c.best);
        if (c.marker) prefs.setInt(kCalificacionesAplicadas, *c.marker);
        repairScoreKeys();
        EXPECT_EQ(prefs.getInt(kStars), c.wantStars);
        EXPECT_EQ(prefs.getInt(kBest), c.wantBest);
        EXPECT_EQ(prefs.getInt(kCalificacionesAplicadas), c.wantMarker + 1);  // the skipped row too
    }
}

// One rule for which rows count, for the repair and the reports alike: a row
// with an unreadable date, or a text where a number goes (read as activity
// 0 of area 0), earns nothing, and the marker passes it so that it is not
// read again at the next start.
TEST(ScoreKeys, TheRepairCountsOnlyTheRowsTheReportsCount) {
    engine::Harness h;
    Calificacion_DataService scores("OndrelDB.db");
    scores.Insertar(7, 0, 1000, "05/03/2024 04:07:09 p. m.");
    scores.Insertar(7, 0, 1000, "ayer por la tarde");
    engine::db::Database db((h.paths().data / "OndrelDB.db").string());
    db.exec(
        "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values "
        "('siete', 0, 1000, '05/03/2024 04:08:00 p. m.'), (0, 'cero', 1000, '05/03/2024 04:09:00 p. m.')");
    auto& prefs = engine::PrefsStore::current();
    prefs.setInt(kCalificacionesAplicadas, 0);
    repairScoreKeys();
    EXPECT_EQ(prefs.getInt(kStars), 1);
    EXPECT_EQ(scores.ConseguirCalificaciones(7, 0, "%/%").size(), 1u);
    EXPECT_FALSE(prefs.hasKey(estrellasKey(findActivity(0, 0)->keyStem))) << "a text read as activity 0 of area 0";
    EXPECT_TRUE(scores.ConseguirCalificaciones(0, 0, "%/%").empty());
    EXPECT_EQ(prefs.getInt(kCalificacionesAplicadas), 4);
    h.log().clear();
    repairScoreKeys();
    EXPECT_FALSE(h.log().contains("Score row skipped"));
}

}  // namespace
}  // namespace ondrel
