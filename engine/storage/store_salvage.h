#pragma once
// Saving what can be read of a damaged store. Its rows are read table by
// table in the order of their key; where a read meets a damaged page the
// scan goes on from the first key beyond it that reads, so every row on a
// sound page is kept, whatever page the damage hit. The rows go into a new
// store, which is then written over the damaged one in place (SQLite's
// backup, one transaction): the store keeps its name and every connection
// to it sees the saved rows, while a copy of the file as it was is kept
// aside (copyAside, store_file.h).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/db/sqlite.h"

namespace engine {

// What a salvage carried of one table.
struct TableSalvage {
    std::string table;
    int64_t kept = 0;      // rows copied
    int64_t lost = 0;      // rows known to be unreadable (numbered tables only)
    bool damaged = false;  // some of its rows could not be read
};

// A table whose rows are numbered (rowid) 1, 2, 3...: the numbers the scan
// passes over count as lost, and so do those up to `highestGiven` (the
// table's counter) past the last row read.
TableSalvage salvageNumberedRows(db::Database& from, db::Database& to, const std::string& table,
                                 int64_t highestGiven = 0);
// A table keyed by a text column (WITHOUT ROWID). The rows on a damaged
// page cannot be counted: `damaged` says that some were there.
TableSalvage salvageKeyedRows(db::Database& from, db::Database& to, const std::string& table,
                              const std::string& keyColumn);

// The columns of `table` in both stores, in the order of `to`.
std::vector<std::string> sharedColumns(db::Database& from, db::Database& to, const std::string& table);

// Writes the whole of `from` over the store `to` is open on, in one
// transaction; throws db::DbError when it cannot.
void writeOver(db::Database& to, db::Database& from);

}  // namespace engine
