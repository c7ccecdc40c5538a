#include "core/data/database_file.h"

#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "ondrel/database_schema.h"

namespace ondrel {
namespace fs = std::filesystem;
using engine::Log;
using engine::db::Database;
using engine::db::DbError;

const std::string_view kDatabaseSchema = kSchemaSql;

namespace {

std::optional<std::string> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

bool hasHeader(const fs::path& file) {
    std::array<char, 16> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), head.size());
    return in.gcount() == 16 && std::memcmp(head.data(), "SQLite format 3\0", 16) == 0;
}

void removeQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

// Checks the temporary file and renames it into place; removes it on failure.
bool install(const fs::path& tmp, const fs::path& target) {
    std::error_code ec;
    if (isUsableDatabase(tmp)) {
        fs::rename(tmp, target, ec);
        if (!ec) return true;
    }
    removeQuietly(tmp);
    return false;
}

bool copyPackaged(const fs::path& packaged, const fs::path& tmp, const fs::path& target) {
    auto bytes = readAll(packaged);
    if (!bytes || bytes->empty()) return false;
    return writeAll(tmp, *bytes) && install(tmp, target);
}

bool createFromSchema(const fs::path& tmp, const fs::path& target) {
    removeQuietly(tmp);
    try {
        Database db(tmp.string());
        db.exec(kDatabaseSchema);
    } catch (const DbError& e) {
        Log::write(std::string("Database could not be created: ") + e.what());
        removeQuietly(tmp);
        return false;
    }
    return install(tmp, target);
}

}  // namespace

std::string databasePath(const std::string& name) {
    return engine::Paths::current().data.string() + "/" + name;
}

bool isUsableDatabase(const fs::path& file) {
    if (!hasHeader(file)) return false;
    try {
        Database db(file.string(), engine::db::OpenMode::ReadOnly);
        auto check = db.query("PRAGMA quick_check");
        if (check.empty() || check.front().getString("quick_check") != "ok") return false;
        auto tables = db.query(
            "SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND name IN (?, ?)",
            "calificacion_actividades", "preguntas_diarias");
        return tables.front().getInt("n") == 2;
    } catch (const DbError&) {
        return false;
    }
}

Database openDatabaseFile(const std::string& name) {
    const fs::path target = databasePath(name);
    std::error_code ec;
    if (!fs::exists(target, ec)) {
        Log::write("Database not in Persistent path");
        fs::create_directories(target.parent_path(), ec);
        fs::path tmp = target;
        tmp += ".tmp-" + std::to_string(::getpid());
        const fs::path packaged = engine::Paths::current().assets / "db" / name;
        if (copyPackaged(packaged, tmp, target)) {
            Log::write("Database written");
        } else {
            Log::write("Packaged database unusable: " + packaged.string() + "; creating it from the schema");
            if (!createFromSchema(tmp, target)) throw DbError("Database could not be created: " + target.string());
            Log::write("Database created from the schema: " + target.string());
        }
    }
    Database db(target.string());
    // An insert is safe in the write-ahead log when it returns, without a
    // disk flush for every row.
    db.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    return db;
}

}  // namespace ondrel
