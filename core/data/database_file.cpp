#include "core/data/database_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "core/data/lost_rows.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/paths.h"
#include "engine/storage/store_check.h"
#include "engine/storage/store_file.h"
#include "engine/storage/store_salvage.h"
#include "ondrel/database_schema.h"

namespace ondrel {
namespace fs = std::filesystem;
using engine::Log;
using engine::db::Database;
using engine::db::DbError;

const std::string_view kDatabaseSchema = kSchemaSql;

namespace {

constexpr const char* kScores = "calificacion_actividades";
constexpr const char* kDiary = "preguntas_diarias";

// The packaged database is a few pages; anything far larger is not it.
constexpr size_t kLargestPackaged = size_t{64} << 20;

// How long after a store's first open its whole check starts: the start
// has drawn its first frames by then.
constexpr std::chrono::milliseconds kCheckDelay{1500};

struct TableColumns {
    const char* table;
    std::vector<std::string> columns;
};

// The columns the app reads and writes, by table.
const std::vector<TableColumns>& appTables() {
    static const std::vector<TableColumns> tables{
        {kScores, {"ID", "Actividad", "Apartado", "Puntaje", "Fecha"}},
        {kDiary, {"ID", "Emocion", "Pregunta1", "Pregunta2", "Pregunta3", "Fecha", "Imagen"}},
    };
    return tables;
}

void removeQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

// The files whose rows could not be saved in this run (a full disk): not
// tried again before the next start.
std::set<std::string>& unsaved() {
    static std::set<std::string> files;
    return files;
}

void unsavedThisRun(const fs::path& target) { unsaved().insert(target.string()); }

fs::path tempBeside(const fs::path& target) {
    fs::path tmp = target;
    tmp += ".tmp-" + std::to_string(::getpid());
    return tmp;
}

// What is missing of the app's tables; empty when all are there.
std::string missingTables(Database& db) {
    for (const auto& t : appTables()) {
        std::vector<std::string> found;
        for (const auto& row : db.query(std::string("PRAGMA table_info(") + t.table + ")"))
            found.push_back(row.getString("name"));
        if (found.empty()) return std::string("no table ") + t.table;
        for (const auto& c : t.columns)
            if (std::find(found.begin(), found.end(), c) == found.end())
                return std::string("table ") + t.table + " without the column " + c;
    }
    return {};
}

int versionOf(Database& db) { return db.query("PRAGMA user_version").front().getInt("user_version"); }

// Puts the checked temporary file into place by a hard link, which never
// replaces a file already there, then flushes the folder.
bool linkIntoPlace(const fs::path& tmp, const fs::path& target) {
    if (::link(tmp.c_str(), target.c_str()) == 0) return true;
    if (errno == EEXIST) return fs::exists(target);  // another copy of the app was first
    // No hard links on this file system: the target is missing under the
    // repair lock, so a rename does the same.
    std::error_code ec;
    fs::rename(tmp, target, ec);
    return !ec;
}

bool install(const fs::path& tmp, const fs::path& target) {
    const bool ok = isUsableDatabase(tmp) && linkIntoPlace(tmp, target);
    removeQuietly(tmp);
    if (ok) engine::syncToDisk(target.parent_path());
    return ok;
}

enum class Copy { Done, PackagedUnusable, NotWritten };

Copy copyPackaged(const fs::path& packaged, const fs::path& tmp, const fs::path& target, std::string& why) {
    std::string bytes;
    if (!engine::readRegularFile(packaged, kLargestPackaged, bytes, why) || bytes.empty()) {
        if (why.empty()) why = "empty";
        return Copy::PackagedUnusable;
    }
    if (!engine::writeFileSynced(tmp, bytes, why)) {
        removeQuietly(tmp);
        return Copy::NotWritten;
    }
    if (install(tmp, target)) return Copy::Done;
    why = "not a usable database";
    return Copy::PackagedUnusable;
}

bool createFromSchema(const fs::path& tmp, const fs::path& target) {
    removeQuietly(tmp);
    engine::createPrivateFile(tmp);
    try {
        Database db(tmp.string());
        db.exec(kDatabaseSchema);
    } catch (const DbError& e) {
        Log::write(std::string("Database could not be created: ") + e.what());
        removeQuietly(tmp);
        return false;
    }
    engine::syncToDisk(tmp);
    return install(tmp, target);
}

// Makes the file from the packaged copy, or from the schema when that copy
// is unusable. Throws when neither can be written.
void makeDatabase(const fs::path& target, const std::string& name) {
    const fs::path tmp = tempBeside(target);
    const fs::path packaged = engine::Paths::current().assets / "db" / name;
    std::string why;
    const Copy copy = copyPackaged(packaged, tmp, target, why);
    if (copy == Copy::Done) {
        Log::write("Database written");
        return;
    }
    if (copy == Copy::NotWritten) {
        const std::string line = "Database could not be written: " + target.string() + " (" +
                                 (engine::diskFull(target) ? "the disk is full" : why) + "); nothing new can be kept";
        Log::write(line);
        throw DbError(line);
    }
    Log::write("Packaged database unusable: " + packaged.string() + " (" + why + "); creating it from the schema");
    if (!createFromSchema(tmp, target)) throw DbError("Database could not be created: " + target.string());
    Log::write("Database created from the schema: " + target.string());
}

void requireWritableFolder(const fs::path& folder) {
    std::string why;
    if (engine::folderWritable(folder, why)) return;
    const std::string line = "Data folder not writable: " + folder.string() + " (" + why + ")";
    Log::write(line);
    throw DbError(line);
}

// The highest ID the table's counter gave; 0 when it cannot be read.
int64_t counterOf(Database& db, const char* table) {
    try {
        const auto rows = db.query("SELECT seq FROM sqlite_sequence WHERE name = ?", std::string(table));
        return rows.empty() ? 0 : rows.front().getInt64("seq");
    } catch (const DbError& e) {
        if (!e.corrupt()) throw;
        return 0;
    }
}

// A lost row's ID is never given again: the counter keeps its place.
void keepCounter(Database& to, const char* table, int64_t seq) {
    to.execute("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?", {seq, std::string(table)});
    if (to.changes() == 0 && seq > 0)
        to.execute("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)", {std::string(table), seq});
}

std::string lostWords(const engine::TableSalvage& t, const char* rows) {
    if (!t.damaged) return "";
    return t.lost > 0 ? std::to_string(t.lost) + " " + rows : std::string("some ") + rows;
}

// The saved rows, in place of the damaged file: written over it (its
// connections stay), or where SQLite cannot write over it (a file cut
// short), the file moved aside and the saved store put in its name.
// Returns where the file as it was is kept; empty when neither could be done.
fs::path putInPlace(const fs::path& target, const fs::path& tmp, Database& saved, const fs::path& copy) {
    try {
        Database store(target.string());
        engine::writeOver(store, saved);
        return copy;
    } catch (const DbError&) {
        removeQuietly(copy);  // the file itself goes aside
    }
    const fs::path aside = engine::moveAside(target);
    if (aside.empty()) return {};
    if (!linkIntoPlace(tmp, target)) throw DbError("the saved rows could not be put in place of " + target.string());
    engine::syncToDisk(target.parent_path());
    return aside;
}

// Every row that reads of the damaged file, written over it in place; a
// copy of the file as it was kept aside first. False when nothing was
// written over it.
bool salvage(const fs::path& target, const std::string& cause) {
    const std::string head = "Database damaged (" + cause + "): " + target.string();
    const fs::path copy = engine::copyAside(target);
    if (copy.empty()) {
        Log::write(head + "; no copy of it could be kept aside, so nothing is written over it");
        return false;
    }
    const fs::path tmp = tempBeside(target);
    removeQuietly(tmp);
    engine::createPrivateFile(tmp);
    engine::TableSalvage scores, diary;
    fs::path aside;
    try {
        Database to(tmp.string());
        {
            Database from(target.string(), engine::db::OpenMode::ReadOnly);
            to.exec("PRAGMA page_size = " + std::to_string(from.query("PRAGMA page_size").front().getInt("page_size")));
            to.exec(kDatabaseSchema);
            engine::db::Transaction tx(to);
            const int64_t givenScores = counterOf(from, kScores), givenDiary = counterOf(from, kDiary);
            scores = engine::salvageNumberedRows(from, to, kScores, givenScores);
            diary = engine::salvageNumberedRows(from, to, kDiary, givenDiary);
            keepCounter(to, kScores, givenScores);
            keepCounter(to, kDiary, givenDiary);
            tx.commit();
        }
        aside = putInPlace(target, tmp, to, copy);
    } catch (const DbError& e) {
        removeQuietly(tmp);
        Log::write(head + "; its rows could not be saved (" + e.what() + ")");
        return false;
    }
    removeQuietly(tmp);
    if (aside.empty()) {
        Log::write(head + "; it cannot be written over nor moved aside, so it is left as it is");
        return false;
    }
    std::string lost = lostWords(scores, "score rows");
    const std::string diaryLost = lostWords(diary, "diary rows");
    lost += (lost.empty() || diaryLost.empty() ? "" : " and ") + diaryLost;
    Log::write(head + "; kept as it was in " + aside.string() + "; " + std::to_string(scores.kept) +
               " score rows and " + std::to_string(diary.kept) + " diary rows saved" +
               (lost.empty() ? ", every row read" : "; " + lost + " could not be read"));
    noteLost({scores.lost, diary.lost, 0, (scores.damaged && scores.lost == 0) || (diary.damaged && diary.lost == 0)});
    return true;
}

// A file of an earlier version is this version's once it is checked (the
// layout is the same; only the version it records is new). Where nothing
// can be written it stays as it is, and is brought up at a later start.
void upgrade(const fs::path& target) {
    try {
        Database(target.string()).exec("PRAGMA user_version = " + std::to_string(kDatabaseVersion));
    } catch (const DbError&) {
    }
}

// A damaged file of this version whose rows can be saved: its pages read
// wrong, while its header is SQLite's.
bool salvageable(const std::string& why) { return why == "damaged pages" || why == "not a database"; }

// Checks a file found in place, read whole when it is in doubt (left open,
// or damage seen); an unusable one has its rows saved in place, or when it
// is no store of ours, is moved aside and made again. A file written by a
// newer version of the app is never set aside.
void repairIfUnusable(const fs::path& target, const std::string& name, engine::CheckDepth depth) {
    std::string why;
    int version = 0;
    const DatabaseCheck check = checkDatabase(target, why, depth, &version);
    const bool newer = version > kDatabaseVersion;
    if (check == DatabaseCheck::Usable || (check == DatabaseCheck::Damaged && newer)) {
        if (newer)
            Log::write("Database written by a newer version of the app (" + std::to_string(version) +
                       (why.empty() ? "" : ", " + why) + "), used as far as this version reads it: " + target.string());
        if (!newer && version < kDatabaseVersion) upgrade(target);
        if (depth == engine::CheckDepth::Whole) {
            engine::forgetDamageSeen(target);
            engine::settleWholeCheck(
                target, check == DatabaseCheck::Usable ? engine::Verdict::Sound : engine::Verdict::Unknown);
        }
        return;
    }
    if (check == DatabaseCheck::Newer) {
        const std::string line = "Database written by a newer version of the app (" + std::to_string(version) + ", " +
                                 why + "): " + target.string() + " is left as it is, and nothing is stored";
        Log::write(line);
        throw DbError(line);
    }
    if (check == DatabaseCheck::Unreadable) {
        // Locked or unreadable for now: nothing here is known to be damaged.
        Log::write("Database could not be checked: " + target.string() + " (" + why + ")");
        return;
    }
    if (salvageable(why)) {
        // What cannot be saved now (a full disk, a read-only folder) stays
        // in view as it is: the next start tries again.
        if (!salvage(target, why)) {
            unsavedThisRun(target);
            return;
        }
    } else {
        requireWritableFolder(target.parent_path());
        const fs::path aside = engine::moveAside(target);
        if (aside.empty()) {
            const std::string line = "Database unusable (" + why + "): " + target.string() +
                                     " cannot be moved aside, so it is left as it is";
            Log::write(line);
            throw DbError(line);
        }
        Log::write("Database unusable (" + why + "): " + target.string() + " moved aside to " + aside.string());
        makeDatabase(target, name);
    }
    engine::forgetDamageSeen(target);
    engine::settleWholeCheck(target, engine::Verdict::Sound);
}

// The files checked in this run, by path, with the file each was then: one
// replaced since (another inode, or missing) is checked again.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

struct CheckedFiles {
    std::mutex mutex;
    std::map<std::string, FileIdentity> files;
    std::set<std::string> readOnlySaid;  // the files whose read-only open was logged
};

CheckedFiles& checkedFiles() {
    static CheckedFiles checked;
    return checked;
}

bool checkedThisRun(const fs::path& target) {
    const auto now = identityOf(target);
    CheckedFiles& c = checkedFiles();
    std::lock_guard lock(c.mutex);
    const auto it = c.files.find(target.string());
    return now && it != c.files.end() && it->second == *now;
}

void rememberChecked(const fs::path& target) {
    const auto now = identityOf(target);
    CheckedFiles& c = checkedFiles();
    std::lock_guard lock(c.mutex);
    if (now) c.files[target.string()] = *now;
}

// Damage found since the file's check: by a read of this run (its mark) or
// by the whole check on its thread.
bool damageFoundSince(const fs::path& target) {
    std::error_code ec;
    if (unsaved().contains(target.string())) return false;
    return fs::exists(engine::damageMark(target), ec) || engine::wholeCheckVerdict(target) == engine::Verdict::Damaged;
}

// Copies, makes or checks (and repairs) the file, one copy of the app at a time.
void prepareFile(const fs::path& target, const std::string& name, bool damageSeen) {
    engine::RepairLock lock(target);
    engine::watchForDamage(target);
    engine::removeStaleTemps(target);
    std::error_code ec;
    if (!fs::exists(target, ec)) {
        Log::write("Database not in Persistent path");
        requireWritableFolder(target.parent_path());
        makeDatabase(target, name);
        return;
    }
    std::string doubt;
    engine::CheckDepth depth = engine::checkDepthFor(target, doubt);
    if (damageSeen && depth == engine::CheckDepth::Schema) {
        depth = engine::CheckDepth::Whole;
        doubt = "its whole check found damage in it";
    }
    if (depth == engine::CheckDepth::Whole)
        Log::write("Database read whole before use (" + doubt + "): " + target.string());
    repairIfUnusable(target, name, depth);
    // Read only to its schema: every page is read on a thread of its own.
    if (depth == engine::CheckDepth::Schema) engine::checkWholeLater(target, kCheckDelay);
}

// A read-only connection on a file nothing can be written to, with one line
// (once a run) saying so; nothing when it cannot be read either.
std::optional<Database> openToRead(const fs::path& target, const std::string& cause) {
    for (const auto mode : {engine::db::OpenMode::ReadOnly, engine::db::OpenMode::Immutable}) {
        try {
            Database db(target.string(), mode);
            db.query("SELECT count(*) FROM sqlite_master");
            CheckedFiles& c = checkedFiles();
            std::lock_guard lock(c.mutex);
            if (c.readOnlySaid.insert(target.string()).second)
                Log::write(cause + "; what it holds is shown, and nothing new can be kept");
            return db;
        } catch (const DbError&) {
            // without its shared index a log-mode store opens only as immutable
        }
    }
    return std::nullopt;
}

// A connection on the file for the screens: read-write, or where nothing can
// be written (a full disk, a read-only folder) read-only, what it holds
// still shown, with one line saying that nothing new can be kept.
Database openForUse(const fs::path& target) {
    try {
        Database db(target.string());
        // An insert is safe in the write-ahead log when it returns, without a
        // disk flush for every row.
        db.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        return db;
    } catch (const DbError& e) {
        if (!e.cannotWrite()) throw;
        const std::string why = engine::diskFull(target) ? "the disk is full" : e.what();
        if (auto db = openToRead(target, "Database cannot be written: " + target.string() + " (" + why + ")"))
            return std::move(*db);
        throw;
    }
}

}  // namespace

void forgetDatabaseChecks() {
    engine::forgetWholeChecks();
    CheckedFiles& c = checkedFiles();
    std::lock_guard lock(c.mutex);
    c.files.clear();
    c.readOnlySaid.clear();
    unsaved().clear();
}

std::string databasePath(const std::string& name) { return engine::Paths::current().data.string() + "/" + name; }

DatabaseCheck checkDatabase(const fs::path& file, std::string& why, engine::CheckDepth depth, int* version) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        why = fs::exists(file, ec) ? "not a file" : "missing";
        return DatabaseCheck::Unreadable;
    }
    if (fs::file_size(file, ec) == 0) {
        why = "empty file";
        return DatabaseCheck::Damaged;
    }
    const engine::Header head = engine::readSqliteHeader(file);
    if (head == engine::Header::Unreadable) {
        why = "cannot be read";
        return DatabaseCheck::Unreadable;
    }
    if (head == engine::Header::Other) {
        why = "not an SQLite file";
        return DatabaseCheck::Damaged;
    }
    try {
        Database db(file.string());
        const int v = versionOf(db);
        if (version) *version = v;
        why = engine::storeDamage(db, depth);
        if (!why.empty()) return DatabaseCheck::Damaged;
        why = missingTables(db);
        if (why.empty()) return DatabaseCheck::Usable;
        return v > kDatabaseVersion ? DatabaseCheck::Newer : DatabaseCheck::Damaged;
    } catch (const DbError& e) {
        why = e.corrupt() ? engine::damageWords(e) : e.what();
        return e.corrupt() ? DatabaseCheck::Damaged : DatabaseCheck::Unreadable;
    }
}

bool isUsableDatabase(const fs::path& file) {
    std::string why;
    return checkDatabase(file, why) == DatabaseCheck::Usable;
}

Database openDatabaseFile(const std::string& name) {
    const fs::path target = databasePath(name);
    std::error_code ec;
    engine::createPrivateFolder(target.parent_path(), ec);
    if (fs::is_directory(target, ec)) {
        const std::string line = name + " is a folder, not a file: " + target.string();
        Log::write(line);
        throw DbError(line);
    }
    // Not this user's to use (another owner, no access, a link out of the
    // folder, a FIFO or a device): left untouched, and nothing is stored.
    if (std::string problem = engine::storeAccessProblem(target); !problem.empty()) {
        // This user's own file that it may not write (a read-only file
        // system, a mode without write): what it holds is still shown.
        if (engine::ownReadableFile(target))
            if (auto db = openToRead(target, "Database cannot be written: " + problem)) return std::move(*db);
        const std::string line = "Database not used: " + problem;
        Log::write(line);
        throw DbError(line);
    }
    // Checked at the first open of a run, again when the file was replaced,
    // and again when damage was found in it since.
    const bool damageSeen = damageFoundSince(target);
    if (!checkedThisRun(target) || damageSeen) {
        prepareFile(target, name, damageSeen);
        rememberChecked(target);
    }
    return openForUse(target);
}

void readyToWrite(const std::string& name) {
    const fs::path target = databasePath(name);
    engine::awaitWholeCheck(target);
    if (damageFoundSince(target)) {
        prepareFile(target, name, true);
        rememberChecked(target);
    }
}

}  // namespace ondrel
