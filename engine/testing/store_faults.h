#pragma once
// Tests only: what happens to a store file outside the app, made on purpose
// (a page damaged on disk, a run that ended with the store open) and what an
// open of it costs (the bytes the process read meanwhile).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Bytes the process read from files while `fn` ran (read and pread, from
// /proc/self/io).
uint64_t bytesReadBy(const std::function<void()>& fn);

// Overwrites the b-tree header of the page halfway through an SQLite file,
// as a disk fault would: the schema still reads, a read of that page fails.
void damageMiddlePage(const std::filesystem::path& file);

// A child process opens the file, runs `sql` in write-ahead mode and ends
// without closing it, as a run killed while the store was open: its -wal is
// left beside the file.
void leaveOpenAsAKilledRun(const std::filesystem::path& file, const std::string& sql);

}  // namespace engine
