/*
 * Reads the score and diary tables and the preference keys and tells where they disagree. The
 * constructor records what the folder holds at the start; check() then compares file stamps and,
 * when something moved, runs checkNow(), which goes through file integrity, keys against rows,
 * lost rows and the growth in rows. snapshot() and changedSince() serve a shorter span, between
 * two moments the caller picks. Database files are opened read-only for each question, while the
 * keys come from the current PrefsStore.
 */
#include "app/explore_stores.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "core/data/activity_catalogue.h"
#include "core/data/score_keys.h"
#include "engine/db/sqlite.h"
#include "engine/script/explore_events.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {
namespace {

namespace fs = std::filesystem;
// The most points one row counts for: a row with 1200 is replayed as 1000.
constexpr int kMaxPuntos = 1000;
constexpr const char* kScoresTable = "calificacion_actividades";
constexpr const char* kDiaryTable = "preguntas_diarias";

// SQLite's own check of a file; "" when it passes or is not there yet.
std::string integrity(const fs::path& file) {
    if (!fs::is_regular_file(file)) return {};
    try {
        engine::db::Database db(file.string(), engine::db::OpenMode::ReadOnly);
        const std::string r = db.query("PRAGMA quick_check")[0].getString("quick_check");
        return r == "ok" ? std::string() : file.filename().string() + " fails its check: " + r;
    } catch (const std::exception& e) {
        return file.filename().string() + " cannot be checked: " + e.what();
    }
}

struct Row {
    int id, actividad, apartado, puntaje;
};

std::vector<Row> scoreRows(const fs::path& file) {
    std::vector<Row> rows;
    if (!fs::is_regular_file(file)) return rows;
    engine::db::Database db(file.string(), engine::db::OpenMode::ReadOnly);
    // The order matters: the keys are replayed row by row, and the last row's ID is compared with
    // the stored one.
    for (const auto& r : db.query("select ID, Actividad, Apartado, Puntaje from calificacion_actividades order by ID"))
        rows.push_back({r.getInt("ID"), r.getInt("Actividad"), r.getInt("Apartado"), r.getInt("Puntaje")});
    return rows;
}

int diaryRows(const fs::path& file) {
    if (!fs::is_regular_file(file)) return 0;
    engine::db::Database db(file.string(), engine::db::OpenMode::ReadOnly);
    return db.query("select count(*) as n from preguntas_diarias")[0].getInt("n");
}

// The rows of a table up to an ID (all of them without one), and its last ID.
std::pair<int, int> rowsUpTo(const fs::path& file, const std::string& table, std::optional<int> lastId = {}) {
    if (!fs::is_regular_file(file)) return {0, 0};
    engine::db::Database db(file.string(), engine::db::OpenMode::ReadOnly);
    // max over no rows is null, which coalesce turns into 0. With IDs 1, 2 and 5 the answer is {3,
    // 5}, and up to ID 2 it is {2, 2}. The table name is joined in as text, so it must be one of
    // the constants above.
    const auto r = db.query("select count(*) as n, coalesce(max(ID), 0) as last from " + table +
                            (lastId ? " where ID <= " + std::to_string(*lastId) : std::string()))[0];
    return {r.getInt("n"), r.getInt("last")};
}

// Each activity's keys as its rows give them, from zero.
std::vector<std::string> keysAgainstRows(const std::vector<Row>& rows) {
    // The rows are played back in order. attemptWrites gets the keys so far and the row's points,
    // and a value it leaves out keeps the one before. Rows that findActivity does not know count
    // for nothing.
    std::map<const ActivityInfo*, ScoreKeys> expected;
    for (const Row& r : rows)
        if (const ActivityInfo* a = findActivity(r.apartado, r.actividad)) {
            ScoreKeys& k = expected[a];
            const AttemptWrites w = attemptWrites(k, std::min(r.puntaje, kMaxPuntos));
            k.best = w.best.value_or(k.best);
            k.stars = w.stars.value_or(k.stars);
        }
    std::vector<std::string> found;
    auto& prefs = engine::PrefsStore::current();
    for (const ActivityInfo& a : activities()) {
        // An activity without rows is held to a fresh ScoreKeys, so a best score or star with no
        // row behind it is found too.
        const ScoreKeys k = expected.contains(&a) ? expected[&a] : ScoreKeys{};
        const int best = prefs.getInt(maxScoreKey(a.keyStem)), stars = prefs.getInt(estrellasKey(a.keyStem));
        if (best != k.best)
            found.push_back(maxScoreKey(a.keyStem) + " holds " + std::to_string(best) + ", its rows give " +
                            std::to_string(k.best));
        if (stars != k.stars)
            found.push_back(estrellasKey(a.keyStem) + " holds " + std::to_string(stars) + ", its rows give " +
                            std::to_string(k.stars));
    }
    const int last = rows.empty() ? 0 : rows.back().id;
    // With no rows the applied ID is not compared; with a last row of ID 13 the key must hold 13.
    if (!rows.empty() && prefs.getInt(kCalificacionesAplicadas) != last)
        found.push_back(std::string(kCalificacionesAplicadas) + " holds " +
                        std::to_string(prefs.getInt(kCalificacionesAplicadas)) + ", the last row is " +
                        std::to_string(last));
    return found;
}

std::string floatText(float v) {
    char buf[32];
    // Nine significant digits tell any two floats apart: 0.1f becomes 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

bool reported(const std::vector<std::string>& log, std::string_view what) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.starts_with(what); });
}

}  // namespace

StoreWatch::StoreWatch(fs::path dataFolder) : folder_(std::move(dataFolder)) {
    try {
        const auto [scores, lastScore] = rowsUpTo(folder_ / "OndrelDB.db", kScoresTable);
        const auto [diary, lastDiary] = rowsUpTo(folder_ / "OndrelDB.db", kDiaryTable);
        scoresHeld_ = {scores, lastScore};
        diaryHeld_ = {diary, lastDiary};
    } catch (const std::exception&) {
        // A store that cannot be read holds nothing to keep; the first check says why.
    }
    rows_ = scoresHeld_.rows;
    diaryRows_ = diaryHeld_.rows;
}

std::vector<std::string> StoreWatch::lost() const {
    std::vector<std::string> found;
    const std::pair<const char*, const Held*> tables[] = {{kScoresTable, &scoresHeld_}, {kDiaryTable, &diaryHeld_}};
    for (const auto& [table, held] : tables) {
        if (held->rows == 0) continue;
        // Counting only up to the last ID of the start keeps new rows from covering for lost ones.
        // From IDs 1, 2 and 5, losing 2 and gaining 6 still makes three rows, but two up to ID 5,
        // so one is reported gone.
        const int left = rowsUpTo(folder_ / "OndrelDB.db", table, held->lastId).first;
        if (left < held->rows)
            found.push_back(std::to_string(held->rows - left) + " of the " + std::to_string(held->rows) + " " + table +
                            " rows the folder held at the start are gone");
    }
    return found;
}

// What a write changes: each store file's and its log's size, time and inode.
std::string StoreWatch::stamp() const {
    std::string s;
    // In SQLite's write-ahead mode a commit may sit in the -wal file while the main file stays the
    // same, so both are looked at. A missing file adds its own mark, so its creation shows as a
    // change.
    for (const char* f : {"prefs.db", "prefs.db-wal", "OndrelDB.db", "OndrelDB.db-wal"}) {
        struct stat st {};
        if (::stat((folder_ / f).c_str(), &st) != 0) {
            s += "-;";
            continue;
        }
        s += std::to_string(st.st_ino) + "," + std::to_string(st.st_size) + "," + std::to_string(st.st_mtim.tv_sec) +
             "." + std::to_string(st.st_mtim.tv_nsec) + ";";
    }
    return s;
}

std::vector<std::string> StoreWatch::check(const Event& e) {
    // Stores no write has touched since they passed hold still: their rows
    // are read again only every kFullCheckEvery checks (a long history
    // makes every read cost).
    const std::string now = stamp();
    // The counter rises only while the stamp holds. A real stamp is never empty, so the empty one
    // kept after a finding forces a fresh read at the next check.
    if (now == stamp_ && ++unchanged_ < kFullCheckEvery) return {};
    unchanged_ = 0;
    std::vector<std::string> found = checkNow(e);
    stamp_ = found.empty() ? now : std::string();
    return found;
}

std::vector<std::string> StoreWatch::checkNow(const Event& e) {
    std::vector<std::string> found;
    for (const char* f : {"prefs.db", "OndrelDB.db"})
        if (std::string bad = integrity(folder_ / f); !bad.empty()) found.push_back(bad);
    // Rows read from a damaged file would only add misleading findings.
    if (!found.empty()) return found;
    try {
        const std::vector<Row> rows = scoreRows(folder_ / "OndrelDB.db");
        const int n = static_cast<int>(rows.size()), diary = diaryRows(folder_ / "OndrelDB.db");
        if (!emptied_) {
            for (std::string& k : keysAgainstRows(rows)) found.push_back(std::move(k));
            for (std::string& k : lost()) found.push_back(std::move(k));
        }
        // rows_ is the count at the last full check, so this asks about growth since then. The
        // next test covers the whole run: with 13 rows at the start, 15 now and one visit, two
        // rows stand against one visit and are reported.
        if (n > rows_ && !e.atResults)
            found.push_back(std::to_string(n - rows_) + " score row(s) written away from the results screen");
        if (n - scoresHeld_.rows > e.visits)
            found.push_back(std::to_string(n - scoresHeld_.rows) + " score rows written for " +
                            std::to_string(e.visits) + " visit(s) of the results screen");
        if (n > rows_ && reported(e.log, "No se pudo guardar la calificación"))
            found.push_back("a score row written that the results screen reported not saved");
        if (diary > diaryRows_ && reported(e.log, "No se pudo guardar el registro del diario"))
            found.push_back("a diary row written that the diary reported not saved");
        // Moved on even after a finding, so the same growth is not taken as new at the next check;
        // an exception before this leaves both as they were.
        rows_ = n;
        diaryRows_ = diary;
    } catch (const std::exception& ex) {
        found.push_back(std::string("the stores cannot be read: ") + ex.what());
    }
    return found;
}

StoreWatch::Snapshot StoreWatch::snapshot() const {
    Snapshot s;
    try {
        s.scores = rowsUpTo(folder_ / "OndrelDB.db", kScoresTable).first;
        s.diary = rowsUpTo(folder_ / "OndrelDB.db", kDiaryTable).first;
    } catch (const std::exception&) {
        // A store that cannot be read is the stores check's to report.
    }
    auto& prefs = engine::PrefsStore::current();
    using T = engine::PrefsStore::Type;
    for (const std::string& key : prefs.keys()) {
        const auto type = prefs.typeOf(key);
        if (type == T::Int) s.keys[key] = std::to_string(prefs.getInt(key));
        if (type == T::Float) s.keys[key] = floatText(prefs.getFloat(key));
        // scriptText quotes and escapes, so the value can stand in a script line as it is, and the
        // text "1" differs from the number 1.
        if (type == T::Text) s.keys[key] = engine::script::scriptText(prefs.getString(key));
    }
    return s;
}

std::vector<std::string> StoreWatch::changedSince(const Snapshot& before, std::vector<std::string>& checks) const {
    const Snapshot now = snapshot();
    std::vector<std::string> found;
    const std::tuple<const char*, int, int> tables[] = {{kScoresTable, before.scores, now.scores},
                                                        {kDiaryTable, before.diary, now.diary}};
    for (const auto& [table, was, is] : tables)
        if (is != was) {
            found.push_back(std::string(table) + " holds " + std::to_string(is) + " rows, " + std::to_string(was) +
                            " before");
            // The check asks for the old count, so it fails when the row is written again.
            checks.push_back("expect rows " + std::string(table) + " " + std::to_string(was));
        }
    for (const auto& [key, was] : before.keys)
        if (const auto it = now.keys.find(key); it == now.keys.end() || it->second != was) {
            found.push_back(key + " holds " + (it == now.keys.end() ? "nothing" : it->second) + ", " + was + " before");
            checks.push_back("expect pref " + engine::script::scriptText(key) + " " + was);
        }
    // A key that is new has no earlier value to expect, so it gets a finding but no script check.
    for (const auto& [key, is] : now.keys)
        if (!before.keys.contains(key)) found.push_back(key + " written (" + is + ")");
    return found;
}

std::string StoreWatch::fingerprint(const fs::path& gallery) const {
    int pictures = 0;
    std::error_code ec;
    // With the error code a missing gallery counts as 0 pictures instead of throwing; an error
    // halfway ends the count there.
    for (auto it = fs::directory_iterator(gallery, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        ++pictures;
    try {
        return std::to_string(rowsUpTo(folder_ / "OndrelDB.db", kScoresTable).first) + " score rows, " +
               std::to_string(diaryRows(folder_ / "OndrelDB.db")) + " diary rows, " + std::to_string(pictures) +
               " pictures";
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace ondrel
