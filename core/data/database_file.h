#pragma once
// Opens the app's database file in the data folder. On first use the file is
// copied out of the packaged assets through a temporary file that is checked
// before it is renamed into place; when the packaged copy is unusable the
// database is created from the schema instead.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/db/sqlite.h"

namespace ondrel {

// The schema of OndrelDB.db; the same text as assets/db/schema.sql.
extern const std::string_view kDatabaseSchema;

// The data folder and the name joined as "{0}/{1}".
std::string databasePath(const std::string& name);

// True when the file starts with the SQLite header, opens, passes a quick
// check and holds both app tables.
bool isUsableDatabase(const std::filesystem::path& file);

// Copies or creates the file when missing, then opens it read-write.
// Throws engine::db::DbError when the database cannot be opened or created.
engine::db::Database openDatabaseFile(const std::string& name);

}  // namespace ondrel
