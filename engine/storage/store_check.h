#pragma once
// How much of a store file an open reads before it trusts the file.
//
// Every open reads the SQLite header, the first page and the schema; SQLite
// compares the page count its header holds with the file's size, so a cut
// file fails there, as a file that is not SQLite's fails the header. The
// whole file is read (PRAGMA quick_check) only when the store may hold
// damage the schema does not show: its -wal is still there (a run was
// killed, crashed or lost its power while the store was open, or another
// copy has it open now), or a read found damage in it since its last whole
// check (a mark, <store>.damage-seen). So a start costs the same at any
// history, and a store left in doubt is read whole before it is used.
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/db/sqlite.h"

namespace engine {

enum class CheckDepth { Schema, Whole };

// The depth the next open of `store` needs; `why` says why when it is Whole.
CheckDepth checkDepthFor(const std::filesystem::path& store, std::string& why);

// From now on, a read of this process that finds `store` damaged leaves the
// mark, so that its next open reads it whole.
void watchForDamage(const std::filesystem::path& store);
// Removes the mark once the store was read whole (and found sound, or
// moved aside).
void forgetDamageSeen(const std::filesystem::path& store);
// The mark's path.
std::filesystem::path damageMark(const std::filesystem::path& store);

// Reads the open store to the depth asked: empty when it is sound, else
// what is wrong ("damaged pages", "not a database"). Other errors (a lock
// held past the busy timeout, I/O) are thrown as db::DbError.
std::string storeDamage(db::Database& db, CheckDepth depth);
// A damage error (db::DbError::corrupt) in those words.
std::string damageWords(const db::DbError& e);

// The whole check of a store its open read only to its schema: run on a
// thread of its own, on a connection of its own that only reads, `delay` after it
// is asked for, so that it takes nothing from the start. A write waits for
// its verdict (awaitWholeCheck starts it at once when it is still waiting),
// so no write goes into a store whose damage the check would have found.
enum class Verdict { Unchecked, Sound, Damaged, Unknown };
void checkWholeLater(const std::filesystem::path& store, std::chrono::milliseconds delay);
// The verdict, waiting for the check; Unchecked when none was asked for.
Verdict awaitWholeCheck(const std::filesystem::path& store);
// The verdict if the check is done, without waiting; else Unchecked.
Verdict wholeCheckVerdict(const std::filesystem::path& store);
// The store was read whole (or repaired) by its open: that is its verdict.
void settleWholeCheck(const std::filesystem::path& store, Verdict verdict);
// Runs every check still to come now and waits for their threads to end,
// verdicts kept: then no other thread of the process is inside SQLite, as
// a fork needs (its child has none of them, nor any lock they held).
void finishWholeChecks();
// Ends every check and forgets every verdict, as a new run would start.
void forgetWholeChecks();

}  // namespace engine
