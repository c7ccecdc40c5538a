#pragma once
// Helpers for the files the app's stores live in: keeping them private to
// the user, checking a folder can be written, locking a file's repair
// against another copy of the app, moving an unusable file aside, and
// flushing a file to disk.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/regular_file.h"

namespace engine {

// The data folder is 0700 and the store files in it 0600, whatever the umask.
inline constexpr std::filesystem::perms kPrivateFolder = std::filesystem::perms::owner_all;
inline constexpr std::filesystem::perms kPrivateFile = std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_write;

// Creates the folder as 0700 when it is missing (missing parents get the
// ordinary modes). A folder already there is left as it is.
void createPrivateFolder(const std::filesystem::path& folder, std::error_code& ec);
// Creates the file empty as 0600 when it is missing, so the store made in
// it (and SQLite's -wal, -shm and -journal, which take its mode) is private.
void createPrivateFile(const std::filesystem::path& file);
// A store file: a name with ".db" at its end or before '-' or '.' (the
// store, its -wal, -shm, -journal, .corrupt-N and .tmp- files).
bool isStoreFileName(const std::string& name);
// Takes the group and other bits from the folder itself and from its store
// files (a link's target when it is a file of the folder), 0755 becoming
// 0700 and 0644 0600. Files that are not stores keep their modes. A sticky
// folder (shared on purpose, like /tmp) keeps its modes too: others cannot
// rename what is in it. `changes` says what was changed, as
// "NAME 0755 -> 0700", the folder first.
struct Narrowing {
    std::vector<std::string> changes;
    bool folderKept = false;  // the folder is wider than 0700 and keeps its modes
    std::string why;          // why it keeps them
};
Narrowing narrowToPrivate(const std::filesystem::path& folder);

// Why a store file must not be used by the running user: empty when it may
// (missing, or a regular file of this user that it can read and write, and
// so are its -wal, -shm and -journal; a link must lead to such a file within
// the store's folder). Otherwise one line with the path, its owner and mode,
// and what the parent may do: a command to run only where it acts on a
// regular file of the folder; for a link out of the folder or into a loop, a
// FIFO or a device, what is wrong and what to check.
std::string storeAccessProblem(const std::filesystem::path& file);
// The line for this user's own regular store file `real` (shown as `shown`)
// that the access check refused with `error` (an errno), given its mode and
// whether it carries the immutable attribute.
std::string ownFileRefusal(const std::filesystem::path& shown, const std::filesystem::path& real, unsigned mode,
                           int error, bool isImmutable);

// What `path` is when it is no folder, in words that follow "PATH is": "a
// file, not a folder", "a link to T, which is not there", "inside F, which
// is a file, not a folder", "not there"; "" when it is a folder or a link to
// one.
std::string notAFolder(const std::filesystem::path& path);
// True when a file can really be created in the folder; otherwise `why`
// says why in words that follow "FOLDER is" (notAFolder, "closed to this
// user", "on a full disk"...).
bool folderWritable(const std::filesystem::path& folder, std::string& why);

// A regular file of this user's own (not through a link) that it may read:
// what it holds may be shown even where it cannot be written.
bool ownReadableFile(const std::filesystem::path& file);

// True when the file system that holds `path` (a file or a folder) has no
// room left for an ordinary user's writes.
bool diskFull(const std::filesystem::path& path);

// Removes the write probes (.write-probe-<pid>) that a killed process left in
// the folder; a probe whose process still runs is left alone.
void removeStaleWriteProbes(const std::filesystem::path& folder);

// Whether the file starts with the 16-byte SQLite header; Unreadable when
// it cannot be opened or read (a permission is not damage).
enum class Header { Sqlite, Other, Unreadable };
Header readSqliteHeader(const std::filesystem::path& file);

// Moves the file and its -wal, -shm and -journal companions to the first
// free <file>.corrupt-<n> (group and other bits taken away) and returns
// that path. Nothing is ever deleted: when one of them cannot be renamed,
// all stay where they were and the result is empty.
std::filesystem::path moveAside(const std::filesystem::path& file);
// Copies the file as it is, and its -wal, to the first free
// <file>.corrupt-<n> (0600): the store keeps its name and its connections,
// and is then written over with what could be saved of it. Returns the
// copy's path; empty when no whole copy could be written.
std::filesystem::path copyAside(const std::filesystem::path& file);

// Who may read a file written here: the stores are private to the user
// (0600 whatever the umask); a picture for the gallery takes the ordinary
// modes of the umask.
enum class FileAccess { Private, Ordinary };

// True when `file` may be written as an output: a regular file, or a path
// where nothing is yet. A link, a FIFO, a device or a folder there, or a
// path that cannot be reached, is refused, with `why` saying what it is in
// words that follow "FILE is".
bool usableOutputPath(const std::filesystem::path& file, std::string& why);

// Writes the bytes to the file and flushes them to disk; every write, the
// flush and the close are checked.
bool writeFileSynced(const std::filesystem::path& file, const std::string& bytes, std::string& why,
                     FileAccess access = FileAccess::Private);
// Writes the bytes to <file>.tmp-<pid> in the same folder, flushes it and
// renames it over the file, so the file is either the old one or the whole
// new one, whatever stops the write. It never renames over anything but a
// regular file (usableOutputPath). On any failure the temporary file is
// removed and `why` holds the reason.
bool writeFileAtomically(const std::filesystem::path& file, const std::string& bytes, std::string& why,
                         FileAccess access = FileAccess::Private);
// Flushes a file already written (or a folder's entries) to disk.
bool syncToDisk(const std::filesystem::path& path);

// Removes <file>.tmp-* left in the file's folder by an earlier run.
void removeStaleTemps(const std::filesystem::path& file);
// Removes every *.tmp-<pid> of the folder whose process is gone.
void removeStaleTempsIn(const std::filesystem::path& folder);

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
