// The random player's store checks on a child's history: what the folder
// held when the run began is the history's, and must stay; what a run
// writes is held to the results screen's visits; the keys follow the rows.
// Each change is seen at the check right after it.
#include "app/explore_stores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/explore_history.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/diario_data_service.h"
#include "engine/db/sqlite.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

// An empty `fault` asks for no fault at all; any other text must turn up in at least one of the
// faults found. `change` is given the watch as well, since a case may have to tell it something
// besides writing to the stores.
struct Case {
    const char* what;
    std::function<void(StoreWatch&)> change;
    StoreWatch::Event event;
    const char* fault;  // a fragment of one of the faults ("" none)
};

// Runs on a connection of its own, a temporary that is gone once the statement has run, so nothing
// is left open when the watch reads the file next.
void sql(const std::string& statement) {
    engine::db::Database((engine::Paths::current().data / "OndrelDB.db").string()).exec(statement);
}

const Case kCases[] = {
    {"the history as the run found it", [](StoreWatch&) {}, {}, ""},
    {"a row of the results screen's visit",
     [](StoreWatch&) {
         // The history has 13 score rows and they give this activity 1 star. The new row makes 14
         // and 2, so the keys are written along with it; left as they were, they would no longer
         // follow the rows.
         Calificacion_DataService("OndrelDB.db").Insertar(8, 0, 1000, "27/05/2024 10:00:00 a. m.");
         engine::PrefsStore::current().setInt("calificaciones_aplicadas", 14);
         engine::PrefsStore::current().setInt("autoestima_habla_estrellas", 2);
         engine::PrefsStore::current().setInt("autoestima_habla_maxScore", 0);
     },
     {1, true, {}},
     ""},
    {"a row away from the results screen",
     [](StoreWatch&) { Calificacion_DataService("OndrelDB.db").Insertar(8, 0, 10, "27/05/2024 10:00:00 a. m."); },
     {0, false, {}},
     "1 score row(s) written away from the results screen"},
    {"a score row of the history gone",
     [](StoreWatch&) { sql("delete from calificacion_actividades where ID = 2"); },
     {},
     "1 of the 13 calificacion_actividades rows the folder held at the start are gone"},
    {"a diary row of the history gone",
     [](StoreWatch&) { sql("delete from preguntas_diarias where ID = 46"); },
     {},
     "1 of the 46 preguntas_diarias rows the folder held at the start are gone"},
    {"a star the rows do not give",
     [](StoreWatch&) { engine::PrefsStore::current().setInt("autoestima_habla_estrellas", 4); },
     {},
     "autoestima_habla_estrellas holds 4, its rows give 1"},
    {"a developer screen that empties the stores",
     [](StoreWatch& w) {
         // Without this call the two deletes would be reported as lost history, as in the two
         // cases above that delete a single row.
         w.emptiedOnPurpose();
         sql("delete from calificacion_actividades");
         sql("delete from preguntas_diarias");
     },
     {},
     ""},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class StoreChecks : public ::testing::TestWithParam<Case> {
protected:
    // gtest builds a new fixture for each case, so no case sees what another one wrote.
    engine::Harness h;
};

TEST_P(StoreChecks, OnAHistory) {
    const Case& c = GetParam();
    // The history is stored before the watch is built, because the constructor takes the rows it
    // finds as the ones that must stay.
    storeHistory(History::Month, {2024, 5, 28, 10, 0, 0});
    StoreWatch watch(h.paths().data);
    ASSERT_EQ(watch.check({}), std::vector<std::string>{});
    ASSERT_EQ(watch.check({}), std::vector<std::string>{}) << "nothing written: still holds";
    c.change(watch);
    const std::vector<std::string> found = watch.check(c.event);
    // An empty fragment would be found in any fault, so the search below can't stand for "none";
    // the whole list is compared instead.
    if (!*c.fault) {
        EXPECT_EQ(found, std::vector<std::string>{});
        return;
    }
    // Other faults may come with the expected one: a deleted score row, for instance, can also
    // leave the keys out of step with the rows.
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const std::string& f) {
        return f.find(c.fault) != std::string::npos;
    })) << ::testing::PrintToString(found);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreChecks, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.what;
    // Test names may hold only letters, digits and underscores, and must differ: two texts that
    // differ only in punctuation would clash here.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

}  // namespace
}  // namespace ondrel
