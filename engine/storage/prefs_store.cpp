#include "engine/storage/prefs_store.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/store_check.h"
#include "engine/storage/store_file.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Keyed by the key alone (no separate row id), so a write touches one page;
// seq keeps the order in which keys were first written.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, seq INTEGER NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// Usable: open in `out`. Damaged: not a database, or a prefs table of another
// layout; moved aside and made again. Busy: another connection holds the lock
// past the busy timeout. Failed: anything else (a read-only file, I/O).
enum class OpenResult { Ok, Damaged, Busy, Failed };

bool ourLayout(db::Database& db) {
    std::vector<std::string> columns;
    for (const auto& row : db.query("PRAGMA table_info(prefs)")) columns.push_back(row.getString("name"));
    return columns == std::vector<std::string>{"key", "seq", "type", "value"};
}

// The tables of a database that has no prefs table ("" when it has one, or
// none at all): another program's file, which gets ours beside its own.
std::string tablesOfAnotherProgram(db::Database& db) {
    std::string names;
    for (const auto& row : db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string name = row.getString("name");
        if (name == "prefs") return "";
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

// The seq of the next new key. It reads every row: the store holds the
// app's keys, a hundred or so, so a damaged row is found at every open.
int64_t nextSeqOf(db::Database& db) {
    return db.query("SELECT ifnull(max(seq), 0) + 1 AS n FROM prefs").front().getInt64("n");
}

OpenResult tryOpen(const fs::path& file, CheckDepth depth, std::optional<db::Database>& out, int64_t& nextSeq,
                   std::string& why, std::string& otherTables) {
    // A non-empty file must start with the SQLite header (an empty file is
    // an empty database to SQLite); one that cannot be read is not damaged.
    std::error_code ec;
    if (fs::file_size(file, ec) > 0 && !ec) {
        const Header head = readSqliteHeader(file);
        if (head == Header::Unreadable) {
            why = "cannot be read";
            return OpenResult::Failed;
        }
        if (head == Header::Other) {
            why = "not an SQLite file";
            return OpenResult::Damaged;
        }
    }
    createPrivateFile(file);
    try {
        db::Database db(file.string());
        if (db.readOnly()) {
            why = "read-only file";
            return OpenResult::Failed;
        }
        if (std::string damage = storeDamage(db, depth); !damage.empty()) {
            why = damage;
            return OpenResult::Damaged;
        }
        // Normal locking with the write-ahead log: a second copy of the app
        // reads and writes the same file, waiting out the other's writes.
        // Checkpoints (the only flushes) every 4000 pages; the log file is
        // cut back to 4 MiB after each.
        db.exec(
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=4000; "
            "PRAGMA journal_size_limit=4194304");
        otherTables = tablesOfAnotherProgram(db);
        db.exec(kCreate);
        if (!ourLayout(db)) {
            why = "its prefs table has other columns";
            return OpenResult::Damaged;
        }
        nextSeq = nextSeqOf(db);
        out.emplace(std::move(db));
        return OpenResult::Ok;
    } catch (const db::DbError& e) {
        why = e.corrupt() ? damageWords(e) : e.what();
        if (e.corrupt()) return OpenResult::Damaged;
        return e.busy() ? OpenResult::Busy : OpenResult::Failed;
    }
}

// Why the run must keep its preferences in memory before the file is even
// opened; empty when it may open it.
std::string whyNotUsed(const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) createPrivateFolder(folder, ec);
    std::string why;
    if (!folderWritable(folder.empty() ? fs::path(".") : folder, why))
        return "Data folder not writable: " + folder.string() + " (" + why + ")";
    if (fs::is_directory(file, ec)) return "Preference store is a folder, not a file: " + file.string();
    // Not this user's to use (another owner, no access, a link out of the
    // folder): left as it is, and the run keeps its preferences in memory.
    if (std::string problem = storeAccessProblem(file); !problem.empty())
        return "Preference store not used: " + problem;
    return {};
}

// Opens the file read as deep as its doubt asks (store_check.h); a damaged
// one is moved aside and made again. Under the repair lock.
OpenResult openChecked(const fs::path& file, std::optional<db::Database>& out, int64_t& nextSeq, std::string& why) {
    watchForDamage(file);
    std::error_code ec;
    const bool emptyFile = fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0;
    std::string otherTables, doubt;
    const CheckDepth depth = checkDepthFor(file, doubt);
    if (depth == CheckDepth::Whole)
        Log::write("Preference store read whole before use (" + doubt + "): " + file.string());
    bool readWhole = depth == CheckDepth::Whole;
    OpenResult r = tryOpen(file, depth, out, nextSeq, why, otherTables);
    if (r == OpenResult::Damaged) {
        readWhole = true;  // the store is made new
        const fs::path aside = moveAside(file);
        Log::write("Preference store corrupt (" + why + "): " + file.string() +
                   (aside.empty() ? " removed" : " moved aside to " + aside.string()));
        r = tryOpen(file, CheckDepth::Whole, out, nextSeq, why, otherTables);
    } else if (r == OpenResult::Ok && emptyFile) {
        // An empty file is an empty database: nothing was in it to keep.
        Log::write("Preference store was an empty file, now a new store: " + file.string());
    } else if (r == OpenResult::Ok && !otherTables.empty()) {
        Log::write("Preference store held only other tables (" + otherTables +
                   "), kept; the preferences are added beside them: " + file.string());
    }
    // Read whole, or made new: a mark of damage seen is answered.
    if (r == OpenResult::Ok && readWhole) forgetDamageSeen(file);
    return r;
}

std::unique_ptr<PrefsStore>& processStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

PrefsStore::PrefsStore(const fs::path& file) { openFile(file); }

PrefsStore::PrefsStore() { openMemory(); }

void PrefsStore::openFile(const fs::path& file) {
    if (std::string cause = whyNotUsed(file); !cause.empty()) {
        fallBack(cause);
        return;
    }
    RepairLock lock(file);
    std::string why;
    const OpenResult r = openChecked(file, db_, nextSeq_, why);
    if (r == OpenResult::Busy)
        fallBack("Preference store locked by another program: " + file.string() + " (" + why + ")");
    else if (r != OpenResult::Ok)
        fallBack("Preference store cannot be opened: " + file.string() + " (" + why + ")");
    else
        prepare();
}

void PrefsStore::fallBack(const std::string& cause) {
    Log::write(cause + "; preferences kept in memory");
    openMemory();
}

void PrefsStore::openMemory() {
    db_.emplace(":memory:");
    db_->exec(kCreate);
    inMemory_ = true;
    nextSeq_ = 1;
    prepare();
}

void PrefsStore::prepare() {
    get_ = db_->prepare("SELECT type, value FROM prefs WHERE key = ?");
    set_ = db_->prepare(
        "INSERT INTO prefs (key, seq, type, value) VALUES (?, ?, ?, ?) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    has_ = db_->prepare("SELECT 1 FROM prefs WHERE key = ?");
    del_ = db_->prepare("DELETE FROM prefs WHERE key = ?");
}

std::optional<db::Value> PrefsStore::read(const std::string& key, Type type) {
    get_->bind({key});
    std::optional<db::Value> out;
    if (get_->step() && get_->columnInt64(0) == static_cast<int>(type)) out = get_->column(1);
    get_->reset();
    return out;
}

std::optional<PrefsStore::Type> PrefsStore::typeOf(const std::string& key) {
    get_->bind({key});
    std::optional<Type> out;
    if (get_->step()) out = static_cast<Type>(get_->columnInt64(0));
    get_->reset();
    return out;
}

template <class F>
void PrefsStore::guarded(std::string_view what, F&& change) {
    try {
        change();
    } catch (const db::DbError& e) {
        // Inside a batch the failure must undo the batch; alone it is logged.
        if (batchDepth_ > 0) throw;
        Log::write(std::string("Preference store: ") + std::string(what) + " failed: " + e.what());
    }
}

void PrefsStore::write(const std::string& key, Type type, db::Value value) {
    guarded(key, [&] { set_->bind({key, nextSeq_++, int64_t{static_cast<int>(type)}, std::move(value)}).run(); });
}

int PrefsStore::getInt(const std::string& key, int def) {
    auto v = read(key, Type::Int);
    auto i = v ? std::get_if<int64_t>(&*v) : nullptr;
    return i ? static_cast<int>(*i) : def;
}

float PrefsStore::getFloat(const std::string& key, float def) {
    auto v = read(key, Type::Float);
    auto d = v ? std::get_if<double>(&*v) : nullptr;
    return d ? static_cast<float>(*d) : def;
}

std::string PrefsStore::getString(const std::string& key, std::string def) {
    auto v = read(key, Type::Text);
    auto s = v ? std::get_if<std::string>(&*v) : nullptr;
    return s ? std::move(*s) : def;
}

void PrefsStore::setInt(const std::string& key, int value) { write(key, Type::Int, int64_t{value}); }
void PrefsStore::setFloat(const std::string& key, float value) { write(key, Type::Float, static_cast<double>(value)); }
void PrefsStore::setString(const std::string& key, const std::string& value) { write(key, Type::Text, value); }

bool PrefsStore::hasKey(const std::string& key) {
    has_->bind({key});
    bool found = has_->step();
    has_->reset();
    return found;
}

void PrefsStore::deleteKey(const std::string& key) {
    guarded("delete " + key, [&] { del_->bind({key}).run(); });
}

void PrefsStore::deleteAll() {
    guarded("delete all", [&] { db_->execute("DELETE FROM prefs"); });
}

int PrefsStore::size() { return db_->query("SELECT count(*) AS n FROM prefs").front().getInt("n"); }

std::vector<std::string> PrefsStore::keys() {
    std::vector<std::string> out;
    for (const auto& row : db_->query("SELECT key FROM prefs ORDER BY seq")) out.push_back(row.getString("key"));
    return out;
}

void PrefsStore::batch(const std::function<void()>& writes) {
    db::Transaction tx(*db_, db::Transaction::Begin::Immediate);
    ++batchDepth_;
    try {
        writes();
    } catch (...) {
        --batchDepth_;
        throw;  // the transaction rolls back as it goes out of scope
    }
    --batchDepth_;
    tx.commit();
}

PrefsStore& PrefsStore::current() {
    auto& store = processStore();
    if (!store) store = std::make_unique<PrefsStore>(Paths::current().data / "prefs.db");
    return *store;
}

void PrefsStore::openAt(const fs::path& file) {
    processStore().reset();
    processStore() = std::make_unique<PrefsStore>(file);
}

void PrefsStore::useInMemory() {
    processStore().reset();
    processStore() = std::make_unique<PrefsStore>();
}

void PrefsStore::close() { processStore().reset(); }

}  // namespace engine
