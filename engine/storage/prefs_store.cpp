#include "engine/storage/prefs_store.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/store_check.h"
#include "engine/storage/store_file.h"
#include "engine/storage/store_salvage.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Keyed by the key alone (no separate row id), so a write touches one page;
// seq keeps the order in which keys were first written.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, seq INTEGER NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// Usable: open in `out`. Damaged: not a database, or a prefs table without
// our columns; moved aside and made again. Newer: written by a newer
// version of the app in a form this one cannot use; left as it is. Busy:
// another connection holds the lock past the busy timeout. Failed:
// anything else (a read-only file, a full disk, I/O).
enum class OpenResult { Ok, Damaged, Newer, Busy, Failed };

// What an open found, beyond its result.
struct Found {
    std::string why;
    std::string otherTables;  // a store of another program's that gets ours beside
    int version = 0;          // the store's schema version (0: before versions were kept)
    bool pagesDamaged = false;
    bool cannotWrite = false;  // a full disk, a read-only file or file system
};

// The columns the store reads and writes; a store may hold more (a newer
// version's), which are left alone.
bool ourLayout(db::Database& db) {
    int found = 0;
    for (const auto& row : db.query("PRAGMA table_info(prefs)")) {
        const std::string name = row.getString("name");
        found += name == "key" || name == "seq" || name == "type" || name == "value";
    }
    return found == 4;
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

int64_t nextSeqOf(db::Database& db) {
    return db.query("SELECT ifnull(max(seq), 0) + 1 AS n FROM prefs").front().getInt64("n");
}

int versionOf(db::Database& db) { return db.query("PRAGMA user_version").front().getInt("user_version"); }

// Opens the file and reads it whole (the store holds the app's hundred or
// so keys, a few pages): damage anywhere in it is found at every open.
OpenResult tryOpen(const fs::path& file, std::optional<db::Database>& out, int64_t& nextSeq, Found& f) {
    // A non-empty file must start with the SQLite header (an empty file is
    // an empty database to SQLite); one that cannot be read is not damaged.
    std::error_code ec;
    if (fs::file_size(file, ec) > 0 && !ec) {
        const Header head = readSqliteHeader(file);
        if (head == Header::Unreadable) {
            f.why = "cannot be read";
            return OpenResult::Failed;
        }
        if (head == Header::Other) {
            f.why = "not an SQLite file";
            return OpenResult::Damaged;
        }
    }
    createPrivateFile(file);
    try {
        db::Database db(file.string());
        if (db.readOnly()) {
            f.why = "read-only file";
            f.cannotWrite = true;
            return OpenResult::Failed;
        }
        f.version = versionOf(db);
        if (std::string damage = storeDamage(db, CheckDepth::Whole); !damage.empty()) {
            f.why = damage;
            f.pagesDamaged = damage == "damaged pages";
            return OpenResult::Damaged;
        }
        // A newer version's store keeps its own journal and tables.
        const bool newer = f.version > PrefsStore::kVersion;
        // Normal locking with the write-ahead log: a second copy of the app
        // reads and writes the same file, waiting out the other's writes.
        // Checkpoints (the only flushes) every 4000 pages; the log file is
        // cut back to 4 MiB after each.
        if (!newer) db.exec("PRAGMA journal_mode=WAL");
        db.exec("PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=4000; PRAGMA journal_size_limit=4194304");
        f.otherTables = tablesOfAnotherProgram(db);
        if (!newer) db.exec(kCreate);
        if (!ourLayout(db)) {
            f.why = newer ? "its prefs table is not one this version reads" : "its prefs table has other columns";
            return newer ? OpenResult::Newer : OpenResult::Damaged;
        }
        // A store of an earlier version is this version's once it is opened.
        if (f.version < PrefsStore::kVersion) db.exec("PRAGMA user_version = " + std::to_string(PrefsStore::kVersion));
        nextSeq = nextSeqOf(db);
        out.emplace(std::move(db));
        return OpenResult::Ok;
    } catch (const db::DbError& e) {
        f.why = e.corrupt() ? damageWords(e) : e.what();
        if (e.corrupt()) return OpenResult::Damaged;
        f.cannotWrite = e.cannotWrite();
        if (f.cannotWrite && diskFull(file)) f.why = "the disk is full";
        return e.busy() ? OpenResult::Busy : OpenResult::Failed;
    }
}

// Why the run must keep its preferences in memory before the file is even
// opened; empty when it may open it. `readable` says whether what the
// file holds may still be read (a folder that cannot be written).
std::string whyNotUsed(const fs::path& file, bool& readable) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) createPrivateFolder(folder, ec);
    if (fs::is_directory(file, ec)) return "Preference store is a folder, not a file: " + file.string();
    // This user's own file, which it may read: what it holds can be shown
    // even where nothing can be written.
    readable = ownReadableFile(file);
    // Not this user's to use (another owner, no access, a link out of the
    // folder): left as it is, and the run keeps its preferences in memory.
    if (std::string problem = storeAccessProblem(file); !problem.empty())
        return "Preference store not used: " + problem;
    std::string why;
    if (!folderWritable(folder.empty() ? fs::path(".") : folder, why))
        return "Data folder not writable: " + folder.string() + " (" + why + ")";
    return {};
}

// A store nothing can be written to, read into memory: the rows it holds,
// or nothing when it cannot be read or is not ours.
std::optional<db::Database> readIntoMemory(const fs::path& file) {
    for (const db::OpenMode mode : {db::OpenMode::ReadOnly, db::OpenMode::Immutable}) {
        try {
            db::Database from(file.string(), mode);
            db::Database memory(":memory:");
            writeOver(memory, from);
            if (!ourLayout(memory)) return std::nullopt;
            if (storeDamage(memory, CheckDepth::Whole).empty()) return memory;
            // Damaged as well: only the keys that read.
            db::Database saved(":memory:");
            saved.exec(kCreate);
            salvageKeyedRows(memory, saved, "prefs", "key");
            return saved;
        } catch (const db::DbError&) {
            // without its shared index a log-mode store opens only as immutable
        }
    }
    return std::nullopt;
}

// The rows of a damaged store that can be read, in a store in memory.
db::Database salvagedInMemory(const fs::path& file, TableSalvage& salvage, int pageSize) {
    db::Database from(file.string(), db::OpenMode::ReadOnly);
    db::Database memory(":memory:");
    memory.exec("PRAGMA page_size = " + std::to_string(pageSize));
    memory.exec(kCreate);
    memory.exec("PRAGMA user_version = " + std::to_string(PrefsStore::kVersion));
    db::Transaction tx(memory);
    salvage = salvageKeyedRows(from, memory, "prefs", "key");
    tx.commit();
    return memory;
}

int pageSizeOf(const fs::path& file) {
    db::Database db(file.string(), db::OpenMode::ReadOnly);
    return db.query("PRAGMA page_size").front().getInt("page_size");
}

std::unique_ptr<PrefsStore>& processStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

PrefsStore::PrefsStore(const fs::path& file) { openFile(file); }

PrefsStore::PrefsStore() { openMemory(); }

void PrefsStore::openFile(const fs::path& file) {
    bool readable = false;
    if (std::string cause = whyNotUsed(file, readable); !cause.empty()) {
        readable ? readOnly(file, cause) : fallBack(cause);
        return;
    }
    RepairLock lock(file);
    watchForDamage(file);
    std::error_code ec;
    const bool emptyFile = fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0;
    Found f;
    OpenResult r = tryOpen(file, db_, nextSeq_, f);
    if (r == OpenResult::Damaged && f.pagesDamaged) {
        // A newer version's store is never set aside nor written over; one
        // whose keys cannot be saved now (a full disk) stays as it is.
        if (f.version > kVersion) {
            salvageForThisRun(file, "Preference store written by a newer version of the app (" +
                                        std::to_string(f.version) + ") has damaged pages: " + file.string() +
                                        " is left as it is");
            return;
        }
        if (!salvageInPlace(file)) {
            salvageForThisRun(file, "Preference store damaged: " + file.string() + " is left as it is");
            return;
        }
        f = Found{};
        r = tryOpen(file, db_, nextSeq_, f);
    }
    if (r == OpenResult::Damaged) {
        const fs::path aside = moveAside(file);
        if (aside.empty()) {
            fallBack("Preference store corrupt (" + f.why + "): " + file.string() +
                     " cannot be moved aside, so it is left as it is");
            return;
        }
        Log::write("Preference store corrupt (" + f.why + "): " + file.string() + " moved aside to " + aside.string());
        f = Found{};
        r = tryOpen(file, db_, nextSeq_, f);
    } else if (r == OpenResult::Ok && emptyFile) {
        // An empty file is an empty database: nothing was in it to keep.
        Log::write("Preference store was an empty file, now a new store: " + file.string());
    } else if (r == OpenResult::Ok && !f.otherTables.empty()) {
        Log::write("Preference store held only other tables (" + f.otherTables +
                   "), kept; the preferences are added beside them: " + file.string());
    }
    switch (r) {
        case OpenResult::Ok:
            if (f.version > kVersion)
                Log::write("Preference store written by a newer version of the app (" + std::to_string(f.version) +
                           "), used as far as this version reads it: " + file.string());
            forgetDamageSeen(file);  // read whole: a mark of damage seen is answered
            prepare();
            break;
        case OpenResult::Newer:
            fallBack("Preference store written by a newer version of the app (" + std::to_string(f.version) + ", " +
                     f.why + "): " + file.string() + " is left as it is");
            break;
        case OpenResult::Busy:
            fallBack("Preference store locked by another program: " + file.string() + " (" + f.why + ")");
            break;
        default:
            if (f.cannotWrite && readable) {
                readOnly(file, "Preference store cannot be written: " + file.string() + " (" + f.why + ")");
            } else {
                fallBack("Preference store cannot be opened: " + file.string() + " (" + f.why + ")");
            }
    }
}

bool PrefsStore::salvageInPlace(const fs::path& file) {
    const std::string head = "Preference store damaged: " + file.string();
    fs::path aside = copyAside(file);
    if (aside.empty()) {
        Log::write(head + "; no copy of it could be kept aside, so nothing is written over it");
        return false;
    }
    try {
        TableSalvage s;
        db::Database saved = salvagedInMemory(file, s, pageSizeOf(file));
        try {
            db::Database store(file.string());
            writeOver(store, saved);
        } catch (const db::DbError&) {
            // SQLite cannot write over it (a file cut short): the file itself
            // goes aside, and the saved keys into a new one in its name.
            std::error_code ec;
            fs::remove(aside, ec);
            aside = moveAside(file);
            if (aside.empty()) throw db::DbError("it cannot be written over nor moved aside");
            createPrivateFile(file);
            db::Database fresh(file.string());
            writeOver(fresh, saved);
        }
        repaired_ = Repair{s.kept, s.damaged};
        Log::write(head + "; kept as it was in " + aside.string() + "; " + std::to_string(s.kept) + " keys saved" +
                   (s.damaged ? ", the keys on its damaged pages could not be read" : ", every key read"));
        return true;
    } catch (const db::DbError& e) {
        Log::write(head + "; its keys could not be saved (" + e.what() + ")");
        return false;
    }
}

void PrefsStore::salvageForThisRun(const fs::path& file, const std::string& cause) {
    try {
        TableSalvage s;
        db_.emplace(salvagedInMemory(file, s, pageSizeOf(file)));
        Log::write(cause + "; the " + std::to_string(s.kept) +
                   " keys that read are used this run, and nothing new is kept (preferences kept in memory)");
    } catch (const db::DbError& e) {
        Log::write(cause + " (" + e.what() + "); preferences kept in memory");
        db_.emplace(":memory:");
        db_->exec(kCreate);
    }
    inMemory_ = true;
    nextSeq_ = nextSeqOf(*db_);
    prepare();
}

void PrefsStore::readOnly(const fs::path& file, const std::string& cause) {
    if (std::optional<db::Database> held = readIntoMemory(file)) {
        Log::write(cause + "; what " + file.filename().string() +
                   " holds is read, and nothing new is kept this run (preferences kept in memory)");
        db_.emplace(std::move(*held));
        inMemory_ = true;
        nextSeq_ = nextSeqOf(*db_);
        prepare();
        return;
    }
    fallBack(cause);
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
