#pragma once
// Tests only: what happens to a store file outside the app, made on purpose
// (a page damaged on disk, a run that ended with the store open) and what an
// open of it costs (the bytes the process read meanwhile).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/unprivileged.h"

namespace engine {

// A store of `rows` rows over many pages in write-ahead mode, closed as a
// run that ends closes it.
void fillStore(const std::filesystem::path& file, int rows);

// Bytes the process read from files while `fn` ran (read and pread, from
// /proc/self/io).
uint64_t bytesReadBy(const std::function<void()>& fn);

// Overwrites the b-tree header of the page halfway through an SQLite file,
// as a disk fault would: the schema still reads, a read of that page fails.
void damageMiddlePage(const std::filesystem::path& file);

// The pages of a table or index of an SQLite file, by SQLite's own account
// (dbstat), with the number of cells on each; `type` is "leaf",
// "internal" or "overflow".
struct PageOf {
    int64_t page = 0;
    int cells = 0;
};
std::vector<PageOf> pagesOf(const std::filesystem::path& file, const std::string& table, const std::string& type);

// Overwrites the b-tree header of page `page` (1 the first) as a disk fault
// would: a read of that page fails.
void damagePage(const std::filesystem::path& file, int64_t page);

// Runs the body in a child process that sees `folder` on a file system of
// its own: Full, a small one filled to the brim around what the folder
// held; ReadOnly, the folder mounted read-only. Its log lines come back.
// Nothing when no mount namespace can be made here (the test then skips).
enum class Disk { Full, ReadOnly };
std::optional<ChildRun> runOnDisk(Disk disk, const std::filesystem::path& folder, const std::function<int()>& body);

// A child process opens the file, runs `sql` in write-ahead mode and ends
// without closing it, as a run killed while the store was open: its -wal is
// left beside the file.
void leaveOpenAsAKilledRun(const std::filesystem::path& file, const std::string& sql);

}  // namespace engine
