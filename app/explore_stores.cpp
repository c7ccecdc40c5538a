#include "app/explore_stores.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/data/activity_catalogue.h"
#include "core/data/score_keys.h"
#include "engine/db/sqlite.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {
namespace {

namespace fs = std::filesystem;
constexpr int kMaxPuntos = 1000;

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
    for (const auto& r : db.query("select ID, Actividad, Apartado, Puntaje from calificacion_actividades order by ID"))
        rows.push_back({r.getInt("ID"), r.getInt("Actividad"), r.getInt("Apartado"), r.getInt("Puntaje")});
    return rows;
}

int diaryRows(const fs::path& file) {
    if (!fs::is_regular_file(file)) return 0;
    engine::db::Database db(file.string(), engine::db::OpenMode::ReadOnly);
    return db.query("select count(*) as n from preguntas_diarias")[0].getInt("n");
}

// Each activity's keys as its rows give them, from zero.
std::vector<std::string> keysAgainstRows(const std::vector<Row>& rows) {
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
    if (!rows.empty() && prefs.getInt(kCalificacionesAplicadas) != last)
        found.push_back(std::string(kCalificacionesAplicadas) + " holds " +
                        std::to_string(prefs.getInt(kCalificacionesAplicadas)) + ", the last row is " +
                        std::to_string(last));
    return found;
}

bool reported(const std::vector<std::string>& log, std::string_view what) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.starts_with(what); });
}

}  // namespace

StoreWatch::StoreWatch(fs::path dataFolder) : folder_(std::move(dataFolder)) {}

std::vector<std::string> StoreWatch::check(const Event& e) {
    std::vector<std::string> found;
    for (const char* f : {"prefs.db", "OndrelDB.db"})
        if (std::string bad = integrity(folder_ / f); !bad.empty()) found.push_back(bad);
    if (!found.empty()) return found;
    try {
        const std::vector<Row> rows = scoreRows(folder_ / "OndrelDB.db");
        const int n = static_cast<int>(rows.size()), diary = diaryRows(folder_ / "OndrelDB.db");
        for (std::string& k : keysAgainstRows(rows)) found.push_back(std::move(k));
        if (n > rows_ && !e.atResults)
            found.push_back(std::to_string(n - rows_) + " score row(s) written away from the results screen");
        if (n > e.visits)
            found.push_back(std::to_string(n) + " score rows for " + std::to_string(e.visits) +
                            " visit(s) of the results screen");
        if (n > rows_ && reported(e.log, "No se pudo guardar la calificación"))
            found.push_back("a score row written that the results screen reported not saved");
        if (diary > diaryRows_ && reported(e.log, "No se pudo guardar el registro del diario"))
            found.push_back("a diary row written that the diary reported not saved");
        rows_ = n;
        diaryRows_ = diary;
    } catch (const std::exception& ex) {
        found.push_back(std::string("the stores cannot be read: ") + ex.what());
    }
    return found;
}

std::string StoreWatch::fingerprint(const fs::path& gallery) const {
    int pictures = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(gallery, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        ++pictures;
    try {
        return std::to_string(scoreRows(folder_ / "OndrelDB.db").size()) + " score rows, " +
               std::to_string(diaryRows(folder_ / "OndrelDB.db")) + " diary rows, " + std::to_string(pictures) +
               " pictures";
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace ondrel
