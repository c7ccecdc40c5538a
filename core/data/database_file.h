#pragma once
// Opens the app's database file in the data folder. On first use the file is
// copied out of the packaged assets through a temporary file that is flushed
// and read whole before it goes into place; when the packaged copy is
// unusable the database is created from the schema instead. A file found in
// place is checked at its first open in the run (and again when it has been
// replaced since): its header and schema, and every page only when it is in
// doubt (engine/storage/store_check.h); an unusable one is moved aside and
// made again.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/db/sqlite.h"
#include "engine/storage/store_check.h"

namespace ondrel {

// The schema of OndrelDB.db; the same text as assets/db/schema.sql.
extern const std::string_view kDatabaseSchema;

// The data folder and the name joined as "{0}/{1}".
std::string databasePath(const std::string& name);

// Usable: the file starts with the SQLite header, opens, reads to the depth
// asked (engine/storage/store_check.h: its schema, or every page) and holds
// both app tables with their columns. Damaged: it fails one of these.
// Unreadable: it cannot be read now (missing, locked, no access); `why` says
// which.
enum class DatabaseCheck { Usable, Damaged, Unreadable };
DatabaseCheck checkDatabase(const std::filesystem::path& file, std::string& why,
                            engine::CheckDepth depth = engine::CheckDepth::Whole);
bool isUsableDatabase(const std::filesystem::path& file);

// Removes stale temporary files, copies or creates the file when missing or
// unusable, then opens it read-write. Throws engine::db::DbError (after a log
// line naming the cause) when the database cannot be opened or created.
engine::db::Database openDatabaseFile(const std::string& name);

// The next open of each file checks it again, as in a new run.
void forgetDatabaseChecks();

}  // namespace ondrel
