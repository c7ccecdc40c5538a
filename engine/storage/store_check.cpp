#include "engine/storage/store_check.h"

#include <map>
#include <mutex>
#include <system_error>

#include "engine/storage/store_file.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The stores watched, by the path SQLite gives their connections (made
// absolute, links resolved), with the path the app names them by.
struct Watched {
    std::mutex mutex;
    std::map<std::string, fs::path> stores;
};

Watched& watched() {
    static Watched w;
    return w;
}

std::string sqliteName(const fs::path& store) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(store, ec);
    return (ec ? store : real).string();
}

void markDamage(const std::string& file) {
    fs::path store;
    {
        Watched& w = watched();
        std::lock_guard lock(w.mutex);
        const auto it = w.stores.find(file);
        if (it == w.stores.end()) return;
        store = it->second;
    }
    const fs::path mark = damageMark(store);
    std::error_code ec;
    if (fs::exists(mark, ec)) return;
    createPrivateFile(mark);
    syncToDisk(store.has_parent_path() ? store.parent_path() : fs::path("."));
}

}  // namespace

fs::path damageMark(const fs::path& store) {
    fs::path mark = store;
    mark += ".damage-seen";
    return mark;
}

CheckDepth checkDepthFor(const fs::path& store, std::string& why) {
    std::error_code ec;
    if (fs::exists(damageMark(store), ec)) {
        why = "a read found damage in it";
        return CheckDepth::Whole;
    }
    fs::path wal = store;
    wal += "-wal";
    if (fs::exists(wal, ec)) {
        why = "left open by a run that did not end, or open in another copy";
        return CheckDepth::Whole;
    }
    why.clear();
    return CheckDepth::Schema;
}

void watchForDamage(const fs::path& store) {
    static std::once_flag installed;
    std::call_once(installed, [] { db::setDamageHandler(markDamage); });
    Watched& w = watched();
    std::lock_guard lock(w.mutex);
    w.stores[sqliteName(store)] = store;
}

void forgetDamageSeen(const fs::path& store) {
    std::error_code ec;
    if (fs::remove(damageMark(store), ec)) syncToDisk(store.has_parent_path() ? store.parent_path() : fs::path("."));
}

std::string storeDamage(db::Database& db, CheckDepth depth) {
    try {
        if (depth == CheckDepth::Whole) {
            const auto check = db.query("PRAGMA quick_check");
            return !check.empty() && check.front().getString("quick_check") == "ok" ? "" : "damaged pages";
        }
        // The first page and the schema: SQLite reads them at the first
        // statement, and a file shorter than its header says fails here.
        db.query("SELECT count(*) FROM sqlite_master");
        return {};
    } catch (const db::DbError& e) {
        if (!e.corrupt()) throw;
        return damageWords(e);
    }
}

std::string damageWords(const db::DbError& e) { return e.notADatabase() ? "not a database" : "damaged pages"; }

}  // namespace engine
