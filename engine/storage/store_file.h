#pragma once
// Helpers for the files the app's stores live in: checking a folder can be
// written, locking a file's repair against another copy of the app, moving
// an unusable file aside, and flushing a file to disk.
#include <filesystem>
#include <string>

namespace engine {

// True when a file can really be created in the folder; otherwise `why`
// holds the system's reason.
bool folderWritable(const std::filesystem::path& folder, std::string& why);

// Removes the write probes (.write-probe-<pid>) that a killed process left in
// the folder; a probe whose process still runs is left alone.
void removeStaleWriteProbes(const std::filesystem::path& folder);

// True when the file starts with the 16-byte SQLite header.
bool hasSqliteHeader(const std::filesystem::path& file);

// Moves the file and its -wal, -shm and -journal companions to the first
// free <file>.corrupt-<n> and returns that path; a file that cannot be
// renamed is removed and the result is empty.
std::filesystem::path moveAside(const std::filesystem::path& file);

// Writes the bytes to the file and flushes them to disk.
bool writeFileSynced(const std::filesystem::path& file, const std::string& bytes, std::string& why);
// Flushes a file already written (or a folder's entries) to disk.
bool syncToDisk(const std::filesystem::path& path);

// Removes <file>.tmp-* left in the file's folder by an earlier run.
void removeStaleTemps(const std::filesystem::path& file);

// Holds an exclusive lock on the file's folder for its scope, so two copies
// of the app never check and repair a store file at once. A folder that
// cannot be opened is not locked.
class RepairLock {
public:
    explicit RepairLock(const std::filesystem::path& file);
    ~RepairLock();
    RepairLock(const RepairLock&) = delete;
    RepairLock& operator=(const RepairLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace engine
