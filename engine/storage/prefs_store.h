#pragma once
// The preference store: int, float and text values under any key text
// ("/" included), kept in the SQLite file prefs.db in the data folder.
//
// Durability: autocommit writes with journal_mode=WAL and synchronous=NORMAL.
// A write has reached the WAL file (in the OS cache) when it returns, so it
// survives the app being killed at any point; a power cut may lose the last
// writes but never corrupts the file. synchronous=FULL would add an fsync to
// every write (hundreds of microseconds to milliseconds) and break the
// budget of a few tens of microseconds per write. Locking is normal, so two
// copies of the app share the file; each waits out the other's writes.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/db/sqlite.h"

namespace engine {

class PrefsStore {
public:
    // The version of the store's layout, kept in the file (user_version).
    // A store of an earlier version is brought to this one when opened; a
    // newer one is used as far as its prefs table has our columns (more are
    // left alone), else left as it is while the run keeps its preferences in
    // memory: it is never called corrupt nor set aside.
    static constexpr int kVersion = 1;

    // Opens (or creates) the store in a file, and reads it whole. A store
    // with damaged pages has every key that can be read saved in place (a
    // copy of it as it was kept as <file>.corrupt-<n>); a file that is no
    // store (not SQLite, a prefs table without our columns) is moved aside
    // as <file>.corrupt-<n> and replaced by a fresh store. When nothing can
    // be written (the folder, the disk, the file) what the file holds is
    // read into memory, and the run keeps nothing new; when the file is a
    // folder, locked or not this user's, the cause is logged and the store
    // lives in memory.
    explicit PrefsStore(const std::filesystem::path& file);
    // A store in memory only.
    PrefsStore();

    // A stored value of another type reads as the default.
    int getInt(const std::string& key, int def = 0);
    float getFloat(const std::string& key, float def = 0.f);
    std::string getString(const std::string& key, std::string def = "");

    // Durable when they return. A failed write is logged and the app goes
    // on; inside a batch it throws instead, so the batch rolls back.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteKey(const std::string& key);
    void deleteAll();
    int size();
    // Keys in the order they were first written.
    std::vector<std::string> keys();

    // Runs the reads and writes as one transaction: all of them, or none when
    // the function (or a write) throws; the exception is then rethrown. It
    // takes the write lock at once, so a read-then-write inside it is not
    // interleaved with another copy's writes.
    void batch(const std::function<void()>& writes);

    bool inMemory() const { return inMemory_; }

    // What the open saved of a damaged store: nothing when it found none.
    struct Repair {
        int64_t kept = 0;     // keys saved
        bool missed = false;  // keys on its damaged pages could not be read
    };
    const std::optional<Repair>& repaired() const { return repaired_; }
    // The repair has been answered (what it lost counted).
    void forgetRepair() { repaired_.reset(); }

    // The process-wide store, opened on first use at Paths::current().data / "prefs.db".
    static PrefsStore& current();
    static void openAt(const std::filesystem::path& file);
    static void useInMemory();
    static void close();

    enum class Type : int { Int = 0, Float = 1, Text = 2 };
    // The type a key is stored as; nothing when it is not stored.
    std::optional<Type> typeOf(const std::string& key);

private:
    void openFile(const std::filesystem::path& file);
    // Saves the keys that read of a damaged store over it in place; false
    // when nothing was written over it.
    bool salvageInPlace(const std::filesystem::path& file);
    // The keys that read of a damaged store it may not write over, for this
    // run only; `cause` says why.
    void salvageForThisRun(const std::filesystem::path& file, const std::string& cause);
    // What the file holds, read into memory; fallBack when it cannot be read.
    void readOnly(const std::filesystem::path& file, const std::string& cause);
    void fallBack(const std::string& cause);
    void openMemory();
    void prepare();
    std::optional<db::Value> read(const std::string& key, Type type);
    void write(const std::string& key, Type type, db::Value value);
    // Runs a change; a failure is logged, or rethrown inside a batch.
    template <class F>
    void guarded(std::string_view what, F&& change);

    // Declared before the statements: they are finalized first.
    std::optional<db::Database> db_;
    std::optional<db::Statement> get_, set_, has_, del_;
    bool inMemory_ = false;
    std::optional<Repair> repaired_;
    int batchDepth_ = 0;
    int64_t nextSeq_ = 1;  // seq of the next new key
};

}  // namespace engine
