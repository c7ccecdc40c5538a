#include "engine/storage/prefs_store.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Keyed by the key alone (no separate row id), so a write touches one page;
// seq keeps the order in which keys were first written.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, seq INTEGER NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// A non-empty file must start with the SQLite header (an empty file is an
// empty database to SQLite).
bool hasSqliteHeader(const fs::path& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec || size == 0) return true;
    std::array<char, 16> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), head.size());
    return in.gcount() == 16 && std::memcmp(head.data(), "SQLite format 3\0", 16) == 0;
}

// Moves the file (and its WAL and shared-memory files) to the first free
// <file>.corrupt-<n>; removes them when that fails.
void moveAside(const fs::path& file) {
    std::error_code ec;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(file, aside, ec);
    if (ec) fs::remove(file, ec);
    for (const char* extra : {"-wal", "-shm"}) {
        fs::path from = file, to = aside;
        from += extra;
        to += extra;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, to, ec);
        if (ec) fs::remove(from, ec);
    }
    Log::write("Preference store corrupt, moved aside to " + aside.string());
}

enum class OpenResult { Ok, Corrupt, NotWritable };

// Opens the file into `out`; `why` says what went wrong otherwise.
OpenResult tryOpen(const fs::path& file, std::optional<db::Database>& out, std::string& why) {
    if (!hasSqliteHeader(file)) return OpenResult::Corrupt;
    try {
        db::Database db(file.string());
        if (db.readOnly()) {
            why = "read-only file";
            return OpenResult::NotWritable;
        }
        // Exclusive locking (set before the first read) spares the lock calls
        // and the shared-memory index on every write; only this process
        // uses the file.
        db.exec("PRAGMA locking_mode=EXCLUSIVE");
        auto check = db.query("PRAGMA quick_check");
        if (check.empty() || check.front().getString("quick_check") != "ok") return OpenResult::Corrupt;
        // Checkpoints (the only flushes) every 4000 pages; the log file is
        // cut back to 4 MiB after each.
        db.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=4000; "
                "PRAGMA journal_size_limit=4194304");
        db.exec(kCreate);
        out.emplace(std::move(db));
        return OpenResult::Ok;
    } catch (const db::DbError& e) {
        why = e.what();
        if (why.find("not a database") != std::string::npos || why.find("malformed") != std::string::npos)
            return OpenResult::Corrupt;
        return OpenResult::NotWritable;
    }
}

std::unique_ptr<PrefsStore>& processStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

PrefsStore::PrefsStore(const fs::path& file) { openFile(file); }

PrefsStore::PrefsStore() { openMemory(); }

void PrefsStore::openFile(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string why;
    OpenResult r = tryOpen(file, db_, why);
    if (r == OpenResult::Corrupt) {
        moveAside(file);
        r = tryOpen(file, db_, why);
    }
    if (r != OpenResult::Ok) {
        Log::write("Data folder not writable: " + file.parent_path().string() + " (" + why +
                   "); preferences kept in memory");
        openMemory();
        return;
    }
    prepare();
}

void PrefsStore::openMemory() {
    db_.emplace(":memory:");
    db_->exec(kCreate);
    inMemory_ = true;
    prepare();
}

void PrefsStore::prepare() {
    get_ = db_->prepare("SELECT type, value FROM prefs WHERE key = ?");
    set_ = db_->prepare(
        "INSERT INTO prefs (key, seq, type, value) VALUES (?, ?, ?, ?) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    nextSeq_ = db_->query("SELECT ifnull(max(seq), 0) + 1 AS n FROM prefs").front().getInt64("n");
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
void PrefsStore::setFloat(const std::string& key, float value) {
    write(key, Type::Float, static_cast<double>(value));
}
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
    db::Transaction tx(*db_);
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
