#pragma once
// Opens the app's database file in the data folder. On first use the file is
// copied out of the packaged assets through a temporary file that is flushed
// and read whole before it goes into place; when the packaged copy is
// unusable the database is created from the schema instead. A file found in
// place is checked at its first open in the run (and again when it has been
// replaced, or found damaged, since): its header and schema, and every page
// when it is in doubt (engine/storage/store_check.h); otherwise every page is
// read on a thread of its own a moment later, and the first write waits for
// that check. A file with damaged pages has every row that reads saved over
// it in place, a copy of it as it was kept aside (engine/storage/
// store_salvage.h), and what could not be read is noted for the child
// (lost_rows.h); a file that is no store of ours is moved aside and made
// again. The file records its schema version: an older one is brought to
// this version, a newer one is used as far as it holds our tables and
// columns, else left as it is; it is never set aside.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/db/sqlite.h"
#include "engine/storage/store_check.h"

namespace ondrel {

// The schema of OndrelDB.db; the same text as assets/db/schema.sql.
extern const std::string_view kDatabaseSchema;
// The version that schema records (PRAGMA user_version).
inline constexpr int kDatabaseVersion = 1;

// The data folder and the name joined as "{0}/{1}".
std::string databasePath(const std::string& name);

// Usable: the file starts with the SQLite header, opens, reads to the depth
// asked (engine/storage/store_check.h: its schema, or every page) and holds
// both app tables with their columns. Damaged: it fails one of these.
// Newer: a newer version's file without those tables or columns.
// Unreadable: it cannot be read now (missing, locked, no access); `why` says
// which. `version`, when given, takes the file's schema version.
enum class DatabaseCheck { Usable, Damaged, Newer, Unreadable };
DatabaseCheck checkDatabase(const std::filesystem::path& file, std::string& why,
                            engine::CheckDepth depth = engine::CheckDepth::Whole, int* version = nullptr);
bool isUsableDatabase(const std::filesystem::path& file);

// Removes stale temporary files, copies or creates the file when missing or
// unusable, then opens it read-write. Throws engine::db::DbError (after a log
// line naming the cause) when the database cannot be opened or created.
engine::db::Database openDatabaseFile(const std::string& name);

// Before a write: waits for the file's whole check, and when it or a read
// found damage, saves its rows first. Throws as openDatabaseFile does.
void readyToWrite(const std::string& name);

// Runs a write on a connection to the file: readyToWrite first; a write
// that meets damage has the rows saved over the file and runs once more.
template <class Write>
auto writeChecked(const std::string& name, Write&& write) -> decltype(write()) {
    readyToWrite(name);
    try {
        return write();
    } catch (const engine::db::DbError& e) {
        if (!e.corrupt()) throw;
    }
    readyToWrite(name);  // the failed write left its mark of damage
    return write();
}

// The next open of each file checks it again, as in a new run.
void forgetDatabaseChecks();

}  // namespace ondrel
