// A page of a store damaged on disk, in each table of each store (the score
// rows, the diary rows, the questionnaires' answers, the progress keys),
// before a run's writes or after them: whenever the damage is found, no row
// or key reported saved is missing from the store the app then uses, unless
// its own page was the one destroyed, and then the child is told how many.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/database_file.h"
#include "core/data/diario_data_service.h"
#include "core/data/first_run_prefs.h"
#include "core/data/lost_rows.h"
#include "core/data/score_keys.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/store_faults.h"
#include "engine/testing/temp_folder.h"

namespace ondrel {
namespace {
namespace fs = std::filesystem;
using engine::db::Database;

constexpr const char* kFecha = "05/03/2020 04:07:09 p. m.";

enum class Table { Scores, Diary, Answers, Progress };
enum class When { BeforeTheWrites, AfterTheWrites };

// What was reported saved: score and diary IDs, and keys with their values.
struct Reported {
    std::set<int64_t> scores, diary;
    std::map<std::string, std::string> keys;
};

fs::path data() { return engine::Paths::current().data; }

// The store the app uses, read as it is on disk.
std::set<int64_t> idsIn(const char* table) {
    Database db((data() / "OndrelDB.db").string(), engine::db::OpenMode::ReadOnly);
    std::set<int64_t> ids;
    for (const auto& r : db.query(std::string("select ID from ") + table)) ids.insert(r.getInt64("ID"));
    return ids;
}

std::map<std::string, std::string> keysIn() {
    Database db((data() / "prefs.db").string(), engine::db::OpenMode::ReadOnly);
    std::map<std::string, std::string> keys;
    for (const auto& r : db.query("select key, value from prefs")) keys[r.getString("key")] = r.getString("value");
    return keys;
}

// A run of the app: its stores opened as a start opens them, the keys
// brought up to the rows; ended as a run ends.
struct Run {
    Run() {
        forgetDatabaseChecks();
        engine::PrefsStore::openAt(data() / "prefs.db");
        setUpAllPrefs();
        repairScoreKeys();
    }
    ~Run() {
        engine::PrefsStore::close();
        forgetDatabaseChecks();
    }
};

// A child's history: two thousand scores, five hundred diary entries, the
// questionnaires answered; every row and key of it reported saved.
Reported history() {
    Reported r;
    Run run;
    Calificacion_DataService scores("OndrelDB.db");
    Diario_DataService diary("OndrelDB.db");
    for (int i = 0; i < 2000; ++i) {
        const ActivityInfo& a = activities()[static_cast<size_t>(i) % activities().size()];
        r.scores.insert(scores.Insertar(a.actividad, a.apartado, (i * 37) % 1001, kFecha).ID);
    }
    for (int i = 0; i < 500; ++i)
        r.diary.insert(diary.Insertar("Alegre", "Ganas de abrazar~", "", "Sonrío~", kFecha, i % 4).ID);
    auto& prefs = engine::PrefsStore::current();
    prefs.batch([&] {
        for (const char* k : {"LeerLibros", "Dibujar", "HacerAmigos", "Correr"}) prefs.setInt(k, 1);
        prefs.setString("OtraHabilidad", "Cocinar");
        prefs.setString("Nombre", "Ximena");
    });
    repairScoreKeys();
    r.keys = keysIn();
    return r;
}

// The run's own writes to the table, added to what was reported saved.
void writeTo(Table t, Reported& r) {
    Run run;
    switch (t) {
        case Table::Scores: {
            Calificacion_DataService scores("OndrelDB.db");
            for (int p : {1000, 400, 1000}) r.scores.insert(scores.Insertar(2, 3, p, kFecha).ID);
            break;
        }
        case Table::Diary: {
            Diario_DataService diary("OndrelDB.db");
            for (int i = 0; i < 3; ++i) r.diary.insert(diary.Insertar("Triste", "Lloro~", "", "", kFecha, i).ID);
            break;
        }
        case Table::Answers: {
            auto& prefs = engine::PrefsStore::current();
            prefs.batch([&] {
                prefs.setInt("JugarDeportes", 1);
                prefs.setString("TemaFavorito", "Los dinosaurios");
            });
            break;
        }
        case Table::Progress: {
            Calificacion_DataService scores("OndrelDB.db");
            r.scores.insert(scores.Insertar(2, 3, 1000, kFecha).ID);
            repairScoreKeys();
            break;
        }
    }
    for (const auto& [k, v] : keysIn()) r.keys[k] = v;
}

// The page damaged: a leaf of the table that holds rows of the history
// (before the writes) or the run's own (after, the last leaf); of the
// preferences, the leaf that holds the answers or the progress keys.
void damage(Table t, When when) {
    const fs::path db = data() / "OndrelDB.db", prefs = data() / "prefs.db";
    const auto pick = [when](const std::vector<engine::PageOf>& leaves) {
        return when == When::AfterTheWrites ? leaves.back().page : leaves[leaves.size() / 2].page;
    };
    switch (t) {
        case Table::Scores:
            engine::damagePage(db, pick(engine::pagesOf(db, "calificacion_actividades", "leaf")));
            break;
        case Table::Diary:
            engine::damagePage(db, pick(engine::pagesOf(db, "preguntas_diarias", "leaf")));
            break;
        case Table::Answers:  // the keys sort upper case first: the answers' page is the first
            engine::damagePage(prefs, engine::pagesOf(prefs, "prefs", "leaf").front().page);
            break;
        case Table::Progress:
            engine::damagePage(prefs, engine::pagesOf(prefs, "prefs", "leaf").back().page);
            break;
    }
}

// What is missing of what was reported saved, by kind, once the next run
// found the damage (a write waits for the whole check).
LostRows missingAfterTheNextRun(const Reported& r) {
    {
        Run run;
        readyToWrite("OndrelDB.db");
    }
    LostRows missing;
    const auto scores = idsIn("calificacion_actividades"), diary = idsIn("preguntas_diarias");
    for (int64_t id : r.scores) missing.scores += !scores.contains(id);
    for (int64_t id : r.diary) missing.diary += !diary.contains(id);
    const auto keys = keysIn();
    for (const FirstRunKey& k : firstRunKeys()) {
        const bool progress = k.key.ends_with("_maxScore") || k.key.ends_with("_estrellas") ||
                              k.key.ends_with("_already_shown") || k.key.ends_with("capturada");
        if (!progress && r.keys.contains(k.key))
            missing.keys += !keys.contains(k.key) || keys.at(k.key) != r.keys.at(k.key);
    }
    return missing;
}

std::map<std::string, std::string> starKeys(const std::map<std::string, std::string>& keys) {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : keys)
        if (k.ends_with("_maxScore") || k.ends_with("_estrellas")) out[k] = v;
    return out;
}

// The star and best-score keys every stored row gives, applied from the
// first row on a copy of the folder.
std::map<std::string, std::string> starKeysFromEveryRow() {
    const fs::path copy = data().string() + "-desde-cero";
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const char* f : {"OndrelDB.db", "prefs.db"}) fs::copy_file(data() / f, copy / f);
    const engine::Paths saved = engine::Paths::current();
    engine::Paths::set({copy, saved.assets, saved.gallery});
    std::map<std::string, std::string> keys;
    {
        Run run;
        auto& prefs = engine::PrefsStore::current();
        prefs.deleteKey(kCalificacionesAplicadas);
        repairScoreKeys();
        keys = starKeys(keysIn());
    }
    engine::Paths::set(saved);
    fs::remove_all(copy);
    return keys;
}

TEST(StoreDamage, NothingReportedSavedDropsOutOfViewAndWhatIsLostIsTold) {
    struct Case {
        const char* name;
        Table table;
        When when;
    };
    const Case cases[] = {
        {"scores, before the writes", Table::Scores, When::BeforeTheWrites},
        {"scores, after the writes", Table::Scores, When::AfterTheWrites},
        {"diary, before the writes", Table::Diary, When::BeforeTheWrites},
        {"diary, after the writes", Table::Diary, When::AfterTheWrites},
        {"answers, before the writes", Table::Answers, When::BeforeTheWrites},
        {"answers, after the writes", Table::Answers, When::AfterTheWrites},
        {"progress keys, before the writes", Table::Progress, When::BeforeTheWrites},
        {"progress keys, after the writes", Table::Progress, When::AfterTheWrites},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TempFolder folder("damage", true);
        engine::LogCapture log;
        Reported reported = history();
        if (c.when == When::BeforeTheWrites) damage(c.table, c.when);
        Reported before = reported;
        writeTo(c.table, reported);
        if (c.when == When::AfterTheWrites) damage(c.table, c.when);
        const LostRows missing = missingAfterTheNextRun(reported);

        // The run's own writes survive damage that was there before them.
        if (c.when == When::BeforeTheWrites) {
            const auto scores = idsIn("calificacion_actividades"), diary = idsIn("preguntas_diarias");
            for (int64_t id : reported.scores)
                EXPECT_TRUE(before.scores.contains(id) || scores.contains(id)) << "score row " << id;
            for (int64_t id : reported.diary)
                EXPECT_TRUE(before.diary.contains(id) || diary.contains(id)) << "diary row " << id;
        }
        // What is missing is what the child is told: every row, and every
        // key but those the child wrote again since.
        const LostRows told = lostToTell().value_or(LostRows{});
        EXPECT_EQ(told.scores, missing.scores);
        EXPECT_EQ(told.diary, missing.diary);
        EXPECT_GE(told.keys, missing.keys);
        EXPECT_EQ(told.keys > 0, missing.keys > 0);
        const bool destroyed = c.table != Table::Progress;
        EXPECT_EQ(missing.any(), destroyed) << "only a destroyed page loses what it held";
        EXPECT_EQ(told.any(), destroyed);
        // The stores pass SQLite's own check, and the keys follow the rows.
        for (const char* f : {"OndrelDB.db", "prefs.db"})
            EXPECT_EQ(
                Database((data() / f).string()).query("PRAGMA integrity_check").front().getString("integrity_check"),
                "ok")
                << f;
        // The keys follow the rows; the stars of a row lost after it counted stay.
        if (missing.scores == 0) {
            EXPECT_EQ(starKeys(keysIn()), starKeysFromEveryRow()) << "the keys follow the rows";
        }
    }
}

}  // namespace
}  // namespace ondrel
