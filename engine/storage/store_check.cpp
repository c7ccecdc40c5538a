#include "engine/storage/store_check.h"

#include <sqlite3.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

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

namespace {

// One store's check: its thread, and what the thread and the app share.
struct Check {
    std::mutex mutex;
    std::condition_variable wake;
    bool go = false, stop = false, done = false;
    Verdict verdict = Verdict::Unchecked;
    sqlite3* running = nullptr;  // the connection the check reads on, to interrupt it
    std::thread thread;

    void run(const fs::path& store, std::chrono::milliseconds delay) {
        bool stopped = false;
        {
            std::unique_lock lock(mutex);
            wake.wait_for(lock, delay, [this] { return go || stop; });
            stopped = stop;
        }
        Verdict v = Verdict::Unknown;
        try {
            // Read-write but only reading: a read-only connection to a store
            // in write-ahead mode leaves its -wal behind when it closes last,
            // and the next start would take the store to be in doubt.
            db::Database db(store.string(), db::OpenMode::ReadWrite);
            db.exec("PRAGMA query_only = 1");
            // Declared after the connection: it is no longer offered to an
            // interrupt before it closes.
            struct Offered {
                Check& check;
                ~Offered() {
                    std::lock_guard lock(check.mutex);
                    check.running = nullptr;
                }
            } offered{*this};
            {
                std::lock_guard lock(mutex);
                stopped = stopped || stop;
                if (!stopped) running = db.handle();
            }
            if (!stopped) v = storeDamage(db, CheckDepth::Whole).empty() ? Verdict::Sound : Verdict::Damaged;
        } catch (const db::DbError&) {
            // busy, interrupted, gone: nothing is known
        }
        finish(v);
    }

    void finish(Verdict v) {
        std::lock_guard lock(mutex);
        running = nullptr;
        if (!done) verdict = v;
        done = true;
        wake.notify_all();
    }

    // Starts the check now if it still waits; its verdict once it is done.
    Verdict await() {
        std::unique_lock lock(mutex);
        go = true;
        wake.notify_all();
        wake.wait(lock, [this] { return done; });
        return verdict;
    }

    // The verdict awaited, and the thread ended; the verdict stays.
    void finishNow() {
        await();
        if (thread.joinable()) thread.join();
    }

    void end() {
        {
            std::lock_guard lock(mutex);
            stop = true;
            if (running) sqlite3_interrupt(running);
            wake.notify_all();
        }
        if (thread.joinable()) thread.join();
    }
};

// The checks of the run, by store; each ends with the process.
struct Checks {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Check>> byStore;
    ~Checks() { endAll(); }
    void endAll() {
        std::map<std::string, std::shared_ptr<Check>> all;
        {
            std::lock_guard lock(mutex);
            all.swap(byStore);
        }
        for (auto& [store, check] : all) check->end();
    }
    std::vector<std::shared_ptr<Check>> all() {
        std::lock_guard lock(mutex);
        std::vector<std::shared_ptr<Check>> list;
        for (auto& [store, check] : byStore) list.push_back(check);
        return list;
    }
    std::shared_ptr<Check> find(const fs::path& store) {
        std::lock_guard lock(mutex);
        const auto it = byStore.find(store.string());
        return it == byStore.end() ? nullptr : it->second;
    }
};

Checks& checks() {
    static Checks c;
    return c;
}

}  // namespace

void checkWholeLater(const fs::path& store, std::chrono::milliseconds delay) {
    Checks& c = checks();
    std::lock_guard lock(c.mutex);
    auto& slot = c.byStore[store.string()];
    if (slot) return;
    slot = std::make_shared<Check>();
    Check* check = slot.get();
    check->thread = std::thread([check, store, delay] { check->run(store, delay); });
}

Verdict awaitWholeCheck(const fs::path& store) {
    const std::shared_ptr<Check> check = checks().find(store);
    return check ? check->await() : Verdict::Unchecked;
}

Verdict wholeCheckVerdict(const fs::path& store) {
    const std::shared_ptr<Check> check = checks().find(store);
    if (!check) return Verdict::Unchecked;
    std::lock_guard lock(check->mutex);
    return check->done ? check->verdict : Verdict::Unchecked;
}

void settleWholeCheck(const fs::path& store, Verdict verdict) {
    const std::shared_ptr<Check> check = checks().find(store);
    if (!check) return;
    check->end();
    std::lock_guard lock(check->mutex);
    check->verdict = verdict;
    check->done = true;
}

void finishWholeChecks() {
    for (const std::shared_ptr<Check>& check : checks().all()) check->finishNow();
}

void forgetWholeChecks() { checks().endAll(); }

}  // namespace engine
