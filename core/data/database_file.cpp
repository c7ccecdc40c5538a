#include "core/data/database_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/store_check.h"
#include "engine/storage/store_file.h"
#include "ondrel/database_schema.h"

namespace ondrel {
namespace fs = std::filesystem;
using engine::Log;
using engine::db::Database;
using engine::db::DbError;

const std::string_view kDatabaseSchema = kSchemaSql;

namespace {

struct TableColumns {
    const char* table;
    std::vector<std::string> columns;
};

// The columns the app reads and writes, by table.
const std::vector<TableColumns>& appTables() {
    static const std::vector<TableColumns> tables{
        {"calificacion_actividades", {"ID", "Actividad", "Apartado", "Puntaje", "Fecha"}},
        {"preguntas_diarias", {"ID", "Emocion", "Pregunta1", "Pregunta2", "Pregunta3", "Fecha", "Imagen"}},
    };
    return tables;
}

std::optional<std::string> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void removeQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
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

bool copyPackaged(const fs::path& packaged, const fs::path& tmp, const fs::path& target) {
    auto bytes = readAll(packaged);
    std::string why;
    if (!bytes || bytes->empty()) return false;
    return engine::writeFileSynced(tmp, *bytes, why) && install(tmp, target);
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
    fs::path tmp = target;
    tmp += ".tmp-" + std::to_string(::getpid());
    const fs::path packaged = engine::Paths::current().assets / "db" / name;
    if (copyPackaged(packaged, tmp, target)) {
        Log::write("Database written");
        return;
    }
    Log::write("Packaged database unusable: " + packaged.string() + "; creating it from the schema");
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

// Checks a file found in place, read whole when it is in doubt (left open,
// or damage seen); an unusable one is moved aside and made again.
void repairIfUnusable(const fs::path& target, const std::string& name) {
    std::string why, doubt;
    const engine::CheckDepth depth = engine::checkDepthFor(target, doubt);
    if (depth == engine::CheckDepth::Whole)
        Log::write("Database read whole before use (" + doubt + "): " + target.string());
    const DatabaseCheck check = checkDatabase(target, why, depth);
    if (check == DatabaseCheck::Usable) {
        if (depth == engine::CheckDepth::Whole) engine::forgetDamageSeen(target);
        return;
    }
    if (check == DatabaseCheck::Unreadable) {
        // Locked or unreadable for now: nothing here is known to be damaged.
        Log::write("Database could not be checked: " + target.string() + " (" + why + ")");
        return;
    }
    requireWritableFolder(target.parent_path());
    const fs::path aside = engine::moveAside(target);
    Log::write("Database unusable (" + why + "): " + target.string() +
               (aside.empty() ? " removed" : " moved aside to " + aside.string()));
    makeDatabase(target, name);
    engine::forgetDamageSeen(target);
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

// Copies, makes or checks (and repairs) the file, one copy of the app at a time.
void prepareFile(const fs::path& target, const std::string& name) {
    engine::RepairLock lock(target);
    engine::watchForDamage(target);
    engine::removeStaleTemps(target);
    std::error_code ec;
    if (fs::exists(target, ec)) {
        repairIfUnusable(target, name);
    } else {
        Log::write("Database not in Persistent path");
        requireWritableFolder(target.parent_path());
        makeDatabase(target, name);
    }
}

}  // namespace

void forgetDatabaseChecks() {
    CheckedFiles& c = checkedFiles();
    std::lock_guard lock(c.mutex);
    c.files.clear();
}

std::string databasePath(const std::string& name) { return engine::Paths::current().data.string() + "/" + name; }

DatabaseCheck checkDatabase(const fs::path& file, std::string& why, engine::CheckDepth depth) {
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
        why = engine::storeDamage(db, depth);
        if (!why.empty()) return DatabaseCheck::Damaged;
        why = missingTables(db);
        return why.empty() ? DatabaseCheck::Usable : DatabaseCheck::Damaged;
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
        const std::string line = "Database not used: " + problem;
        Log::write(line);
        throw DbError(line);
    }
    // Checked at the first open of a run, and again when the file was replaced.
    if (!checkedThisRun(target)) {
        prepareFile(target, name);
        rememberChecked(target);
    }
    Database db(target.string());
    // An insert is safe in the write-ahead log when it returns, without a
    // disk flush for every row.
    db.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    return db;
}

}  // namespace ondrel
