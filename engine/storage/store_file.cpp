/*
 * Keeps a SQLite store and its folder private to the running user, says in words why a store,
 * folder or output path cannot be used, and moves, copies or writes files with a flush to disk.
 * The access checks look at a path with lstat, follow a link only as far as it stays in the
 * folder, and then judge type, owner and access in that order. A damaged store goes aside under a
 * free name together with its log, and a new file is written beside its target and renamed over
 * it. The functions share no memory: what one run leaves for the next is in file names, where a
 * process id tells whether the writer of a probe or temporary file still runs.
 */
#include "engine/storage/store_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProbePrefix = ".write-probe-";

// A probe's process id, or 0 when the name is not a probe's.
pid_t probeOwner(const std::string& name) {
    // The name must begin with the prefix: ".write-probe-4321" gives 4321, while
    // "x.write-probe-4321" and ".write-probe-12x" give 0.
    if (name.rfind(kProbePrefix, 0) != 0) return 0;
    const std::string digits = name.substr(kProbePrefix.size());
    // Nine digits are at most 999999999, which fits a 32-bit pid_t and keeps std::stol from
    // throwing on a long name.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return static_cast<pid_t>(std::stol(digits));
}

// Signal 0 delivers nothing and only asks whether the process exists. EPERM means that it runs as
// another user, so only ESRCH counts as gone.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Takes the group and other bits away; true when there were any.
bool narrow(const fs::path& p) {
    constexpr fs::perms kShared = fs::perms::group_all | fs::perms::others_all;
    std::error_code ec;
    // A file that cannot be read for its status, such as a side file that is not there, reports
    // perms::unknown, whose bits overlap kShared. That is why ec is tested as well.
    if ((fs::status(p, ec).permissions() & kShared) == fs::perms::none || ec) return false;
    fs::permissions(p, kShared, fs::perm_options::remove, ec);
    return !ec;
}

std::string modeText(mode_t mode) {
    // The mask leaves at most four octal digits, so text and its end fit in 8 bytes: a st_mode of
    // 0100644 gives "0644".
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::string userName(uid_t uid) {
    // getpwuid returns storage that a later call may overwrite, so the name is copied at once. A
    // user without an entry is shown by number.
    const passwd* p = ::getpwuid(uid);
    return p ? std::string(p->pw_name) : std::to_string(uid);
}

// A path as a shell reads it back, in single quotes.
std::string shellQuoted(const fs::path& p) {
    std::string out = "'";
    // A single quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
    // added, and the quoting opened again: it's becomes 'it'\''s'.
    for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Narrows `p` as narrow() does and says so in `changes` under `label`.
// Returns the errno of a chmod that failed, 0 otherwise.
int narrowNoted(const fs::path& p, const std::string& label, std::vector<std::string>& changes) {
    // stat follows links, so a link is judged by its target. A file that is missing or already
    // private counts as nothing to do, not as a failure.
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || (st.st_mode & 077) == 0) return 0;
    // The mask 07700 keeps the owner's bits and the setuid, setgid and sticky bits: 0644 becomes
    // 0600, 0755 becomes 0700.
    if (::chmod(p.c_str(), st.st_mode & 07700) != 0) return errno;
    changes.push_back(label + " " + modeText(st.st_mode) + " -> " + modeText(st.st_mode & 07700));
    return 0;
}

// True when `p` lies within `folder` (both made absolute, links resolved).
bool within(const fs::path& p, const fs::path& folder) {
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(p, ec), f = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // Compares whole path components, so /data-old/x is not within /data as a plain text prefix
    // would have it. The folder itself is not within itself either, since something must be left
    // of `a` after the match.
    auto [fi, ai] = std::mismatch(f.begin(), f.end(), a.begin(), a.end());
    return fi == f.end() && ai != a.end();
}

// What a file of any kind is, in words: "a file", "a folder", "a FIFO"...
const char* kindOfAny(mode_t mode) { return S_ISREG(mode) ? "a file" : fileKind(mode); }

// The first of the path's parents that is there and is no folder.
fs::path fileAbove(const fs::path& path) {
    struct stat st {};
    // Climbs from the nearest parent upwards. With a file at /a/b, the path /a/b/c/d fails at
    // /a/b/c and stops at /a/b. The root is its own parent, so without the test against root_path
    // the loop would not end there.
    for (fs::path p = path.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
        if (::lstat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return p;
    return path.parent_path();
}

// Where a path cannot be reached (lstat failed with `error`), in words that
// follow "PATH is".
std::string unreachable(const fs::path& path, int error) {
    if (error == ENOTDIR) return "inside " + fileAbove(path).string() + ", which is a file, not a folder";
    if (error == ENOENT) return "not there";
    if (error == ELOOP) return "behind a link that leads round in a loop";
    if (error == EACCES) return "inside a folder closed to this user";
    return std::string("out of reach (") + std::strerror(error) + ")";
}

std::string factsOf(const struct stat& st) {
    return " (owner " + userName(st.st_uid) + ", mode " + modeText(st.st_mode) + ")";
}

// What the parent may do about a store that is no regular file of the
// folder: nothing is proposed to run, since a command on a link, a device
// or a file elsewhere could act on what is not the child's.
std::string leftAsItIs(const std::string& check) {
    return ": the app leaves it as it is and stores nothing in it; " + check +
           "; once it is gone, the app makes a new store in its place";
}

bool immutable(const fs::path& file) {
    // An immutable file can still be opened for reading. O_NONBLOCK keeps the open from waiting on
    // a FIFO, and O_NOFOLLOW refuses a link. A file that cannot be opened, or a file system
    // without these flags, gives false.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return false;
    int flags = 0;
    const bool got = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return got && (flags & FS_IMMUTABLE_FL) != 0;
}

// The access problem of one file already stat'ed as `st`: `shown` is the
// name the app uses, `real` the regular file of the folder it leads to.
std::string fileProblem(const fs::path& shown, const fs::path& real, const struct stat& st) {
    const std::string me = userName(::geteuid());
    if (!S_ISREG(st.st_mode))
        return shown.string() + " is " + fileKind(st.st_mode) + factsOf(st) + ", not a regular file" +
               leftAsItIs("check what put it there");
    // Another user's file may not be the child's at all (planted in a folder
    // others may write): no command hands it to the app.
    if (st.st_uid != ::geteuid())
        return shown.string() + " belongs to another user" + factsOf(st) + ", not to " + me +
               leftAsItIs("check with " + userName(st.st_uid) +
                          " what it is: if it is the child's own (a run as that user may have made it), its owner "
                          "can give it to " +
                          me + "; if not, move it out of the data folder");
    // AT_EACCESS asks for the effective user, the same one the owner test above used; plain
    // access() would ask for the real one.
    if (::faccessat(AT_FDCWD, real.c_str(), R_OK | W_OK, AT_EACCESS) != 0) {
        // errno is saved before further calls can change it. The immutable flag is looked up only
        // for EPERM.
        const int error = errno;
        return ownFileRefusal(shown, real, st.st_mode, error, error == EPERM && immutable(real));
    }
    return {};
}

// Where a link leads, made absolute, with the links along the way resolved
// as far as they exist (a link to a missing file names that file).
fs::path linkTarget(const fs::path& link) {
    std::error_code ec;
    fs::path to = fs::read_symlink(link, ec);
    if (ec) return {};
    // A relative link counts from the folder the link is in, not from the working directory:
    // /data/store.db leading to ../x.db means /x.db.
    if (to.is_relative()) to = (link.has_parent_path() ? link.parent_path() : fs::path(".")) / to;
    const fs::path resolved = fs::weakly_canonical(to, ec);
    return ec ? to.lexically_normal() : resolved;
}

// A store that is a link leading out of the folder, or nowhere.
std::string linkOutProblem(const fs::path& file, const fs::path& target, int statError, const struct stat& t) {
    const std::string head = file.string() + " is a link";
    // A loop has no end to name, so it is answered before any text that shows the target.
    if (statError == ELOOP) return head + " that leads round in a loop" + leftAsItIs("check where it points");
    const std::string to = head + " to " + target.string() + ", outside the data folder";
    // `t` was filled only if stat succeeded, so this return must come before its mode is read.
    if (statError != 0) return to + " (" + std::strerror(statError) + ")" + leftAsItIs("check where it points");
    if (!S_ISREG(t.st_mode)) return to + ", which is " + fileKind(t.st_mode) + leftAsItIs("check who made the link");
    return to +
           ": the app leaves both as they are and stores nothing in them; check what that file is, and to "
           "keep what it holds, put a copy of it in place of the link";
}

}  // namespace

// Turns the errno of a refused access into a message with a remedy. `shown` is the name in the
// text, while `real` goes into the commands, so that they act on the file itself and not on a
// link. The order matters: on a read-only disk or an immutable file a chmod would fail too, so
// those two are answered before the mode is looked at.
std::string ownFileRefusal(const fs::path& shown, const fs::path& real, unsigned mode, int error, bool isImmutable) {
    const std::string me = userName(::geteuid());
    const std::string facts = " (mode " + modeText(mode) + ")";
    const std::string head = shown.string() + " cannot be read and written by " + me + facts + ": ";
    if (error == EROFS)
        return head +
               "the file system that holds it is read-only; check how that disk is mounted (a disk with "
               "errors may have been made read-only)";
    if (isImmutable)
        return head + "it is marked immutable (lsattr shows an i); if that was not meant, run: sudo chattr -i " +
               shellQuoted(real);
    // Mode 0400 lacks the owner's write bit and gets the chmod advice. With 0600 the mode is not
    // what refuses, and the next case answers.
    if (error == EACCES && (mode & 0600) != 0600) return head + "to give it back, run: chmod 600 " + shellQuoted(real);
    if (error == EACCES || error == EPERM)
        return head +
               "its mode already lets its owner read and write it, so an access list or the system's "
               "security policy keeps " +
               me + " out; check with: getfacl " + shellQuoted(real);
    return head + std::strerror(error);
}

void createPrivateFolder(const fs::path& folder, std::error_code& ec) {
    ec.clear();
    // A folder that is already there keeps its modes; narrowing it is the work of narrowToPrivate.
    if (fs::exists(folder, ec) || ec) return;
    // Only the last folder is made private; missing parents get the usual modes that the umask
    // leaves.
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), ec);
    if (ec) return;
    // The mode is given to mkdir itself, so the folder is at no moment open to others. EEXIST
    // means that another process made it after the test above, which is as good.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        ec = std::error_code(errno, std::generic_category());
        return;
    }
    fs::permissions(folder, kPrivateFolder, fs::perm_options::replace, ec);  // the umask may have taken bits
}

void createPrivateFile(const fs::path& file) {
    // O_EXCL leaves an existing file untouched and does not follow a link at that name. The fchmod
    // below restores owner bits that the umask may have taken.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return;  // already there, or the open that follows reports why
    ::fchmod(fd, 0600);
    ::close(fd);
}

bool isStoreFileName(const std::string& name) {
    // Looks at each ".db" in the name, as the first may be part of a longer word. "store.db",
    // "store.db-wal" and "store.db.corrupt-1" match, "store.dbx" does not, and "a.dbx.db" matches
    // at its second ".db".
    for (size_t at = name.find(".db"); at != std::string::npos; at = name.find(".db", at + 1)) {
        const size_t next = at + 3;
        if (next == name.size() || name[next] == '-' || name[next] == '.') return true;
    }
    return false;
}

// Takes the group's and others' access away from the folder and from the store files directly in
// it, without going into subfolders. The result lists each change made, and tells why the folder
// kept its modes if it did. A path that is no folder gives an empty result.
Narrowing narrowToPrivate(const fs::path& folder) {
    Narrowing n;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return n;
    if ((st.st_mode & 077) != 0) {
        if (st.st_mode & S_ISVTX) {
            n.why = "a shared folder (sticky, like /tmp): others cannot rename what is in it";
        } else if (const int error = narrowNoted(folder, folder.string(), n.changes); error != 0) {
            n.why = std::string(std::strerror(error)) + " (owner " + userName(st.st_uid) + ")";
        }
        // The folder is the first thing that can be noted, so an empty list at this point means
        // that its modes did not change.
        n.folderKept = n.changes.empty();
        if (n.folderKept) n.why = modeText(st.st_mode) + ", " + n.why;
    }
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isStoreFileName(name)) continue;
        std::error_code kind;
        // Links are sorted out first because is_regular_file follows them and would take a link
        // for its target.
        if (!it->is_symlink(kind)) {
            if (it->is_regular_file(kind)) narrowNoted(it->path(), name, n.changes);
            continue;
        }
        // A link's target takes the store's modes when it is a file of the
        // folder; one leading outside is refused when the store is opened.
        const fs::path target = fs::weakly_canonical(it->path(), kind);
        // The target must be a regular file of this user within the folder; otherwise its modes
        // stay as they are.
        struct stat t {};
        if (!kind && within(target, folder) && ::stat(target.c_str(), &t) == 0 && S_ISREG(t.st_mode) &&
            t.st_uid == ::geteuid())
            narrowNoted(target, name + " (" + target.string() + ")", n.changes);
    }
    return n;
}

// Returns an empty string when nothing stands in the way, and a store that does not exist yet is
// no problem. Otherwise the text describes the first obstacle found, in the store or in one of its
// side files.
std::string storeAccessProblem(const fs::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::string() : file.string() + ": " + std::strerror(errno);
    fs::path real = file;
    if (S_ISLNK(st.st_mode)) {
        struct stat t {};
        const int statError = ::stat(file.c_str(), &t) == 0 ? 0 : errno;
        real = linkTarget(file);
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        // A link out of the folder is refused whether or not its target exists. One that stays
        // inside but leads to nothing gets its own message below.
        if (statError == ELOOP || !within(real, folder)) return linkOutProblem(file, real, statError, t);
        if (statError != 0)
            return file.string() + " is a link to " + real.string() + ", which is missing" +
                   leftAsItIs("check where the file went");
        // From here on the target's type, owner and mode are judged, not the link's.
        st = t;
    }
    if (std::string why = fileProblem(file, real, st); !why.empty()) return why;
    for (const char* extra : {"-wal", "-shm", "-journal"}) {
        // Side files are looked for beside the link's target. They are read with lstat, so a side
        // file that is itself a link is refused as not regular.
        fs::path side = real;
        side += extra;
        struct stat s {};
        if (::lstat(side.c_str(), &s) != 0) continue;
        if (std::string why = fileProblem(side, side, s); !why.empty()) return why;
    }
    return {};
}

// Returns words that follow "PATH is", or an empty string for a folder or a link that leads to
// one.
std::string notAFolder(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return unreachable(path, errno);
    if (S_ISDIR(st.st_mode)) return "";
    if (!S_ISLNK(st.st_mode)) return std::string(kindOfAny(st.st_mode)) + ", not a folder";
    const std::string to = "a link to " + linkTarget(path).string();
    if (::stat(path.c_str(), &st) != 0)
        return errno == ELOOP ? "a link that leads round in a loop" : to + ", which is not there";
    return S_ISDIR(st.st_mode) ? "" : to + ", which is " + kindOfAny(st.st_mode) + ", not a folder";
}

bool folderWritable(const fs::path& folder, std::string& why) {
    why = notAFolder(folder);
    if (!why.empty()) return false;
    // Creating a file is the test, since mode bits tell nothing of a full or read-only disk. The
    // process id in the name lets removeStaleWriteProbes recognise a probe whose process has
    // ended.
    fs::path probe = folder / (std::string(kProbePrefix) + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        why = error == EACCES || error == EPERM    ? "closed to this user"
              : error == EROFS                     ? "on a disk that is read-only"
              : error == ENOSPC || error == EDQUOT ? "on a full disk"
                                                   : std::string("not writable (") + std::strerror(error) + ")";
        return false;
    }
    ::close(fd);
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

bool ownReadableFile(const fs::path& file) {
    struct stat st {};
    // lstat sees a link as a link, so one fails here even when it leads to a file of this user.
    return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
           ::access(file.c_str(), R_OK) == 0;
}

bool diskFull(const fs::path& path) {
    struct statvfs st {};
    std::error_code ec;
    // A path that is no folder, such as a file yet to be made, is measured by the folder that
    // holds it.
    const fs::path at = fs::is_directory(path, ec) ? path : (path.has_parent_path() ? path.parent_path() : ".");
    // f_bavail leaves out the blocks reserved for root, so a disk can be full for the app while
    // root still has room. A failed query counts as not full.
    return ::statvfs(at.c_str(), &st) == 0 && st.f_bavail == 0;
}

void removeStaleWriteProbes(const fs::path& folder) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const pid_t owner = probeOwner(it->path().filename().string());
        // The test for 0 skips names that are no probes. If the id now belongs to a newer process,
        // the probe stays until that one has ended too.
        if (owner > 0 && owner != ::getpid() && processGone(owner)) {
            std::error_code gone;
            fs::remove(it->path(), gone);
        }
    }
}

Header readSqliteHeader(const fs::path& file) {
    std::string why;
    const int fd = openRegular(file, O_RDONLY, why);
    if (fd < 0) return Header::Unreadable;
    std::array<char, 16> head{};
    size_t got = 0;
    bool readable = true;
    // One read may return fewer bytes than asked for, so reading goes on until 16 are there, the
    // file ends or an error comes.
    while (readable && got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readable = false;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (!readable) return Header::Unreadable;
    // The signature is 16 bytes with its closing zero. An empty or shorter file is Other, not
    // Unreadable: it was read, but is not SQLite's.
    return got == 16 && std::memcmp(head.data(), "SQLite format 3\0", 16) == 0 ? Header::Sqlite : Header::Other;
}

namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

// The first <file>.corrupt-<n> that is free, with its side files.
fs::path freeAsideName(const fs::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        const fs::path aside = withSuffix(file, ".corrupt-" + std::to_string(n));
        // symlink_status sees a link even when it leads nowhere, so such a name counts as taken.
        // The side names count too, because a rename would replace them: with
        // store.db.corrupt-1-wal left over, the answer is store.db.corrupt-2.
        bool taken = fs::exists(fs::symlink_status(aside, ec));
        for (const char* extra : kSideFiles)
            taken = taken || fs::exists(fs::symlink_status(withSuffix(aside, extra), ec));
        if (!taken) return aside;
    }
}

// Renames the side files of `file` to those of `aside`; on a failure puts
// back those already renamed and returns false.
bool moveSideFiles(const fs::path& file, const fs::path& aside) {
    // Remembers what was renamed, so that a failure at the second or third file can be undone.
    std::vector<const char*> moved;
    for (const char* extra : kSideFiles) {
        const fs::path from = withSuffix(file, extra);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, withSuffix(aside, extra), ec);
        if (ec) {
            for (const char* back : moved) fs::rename(withSuffix(aside, back), withSuffix(file, back), ec);
            return false;
        }
        moved.push_back(extra);
    }
    return true;
}

// A file of an earlier, wider run stays private once aside.
void narrowAside(const fs::path& aside) {
    narrow(aside);
    for (const char* extra : kSideFiles) narrow(withSuffix(aside, extra));
}

}  // namespace

fs::path moveAside(const fs::path& file) {
    // The name is chosen once and serves the store and its side files, so they still belong
    // together once aside. An empty result means that the store was not moved.
    const fs::path aside = freeAsideName(file);
    // The side files first: a store never stays beside another's log.
    if (!moveSideFiles(file, aside)) return {};
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        // With the arguments swapped, the same function brings the side files back to the store
        // that could not be moved.
        moveSideFiles(aside, file);
        return {};
    }
    narrowAside(aside);
    // The renames are entries of the folder, so the folder is what must be flushed for them to
    // outlast a power loss.
    syncToDisk(file.has_parent_path() ? file.parent_path() : fs::path("."));
    return aside;
}

namespace {

// A streamed copy of a regular file into a new private file, flushed to disk.
bool copyToPrivate(const fs::path& from, const fs::path& to) {
    std::string why;
    const int in = openRegular(from, O_RDONLY, why);
    if (in < 0) return false;
    // O_EXCL makes the copy a new file, so nothing already at that name is overwritten. When this
    // open fails, `ok` is false and the loop is skipped.
    const int out = openRegular(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, why, 0600);
    bool ok = out >= 0;
    char buffer[1 << 16];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero is the end of the file and a success; a negative count is a read error.
            ok = n == 0;
            break;
        }
        // A write may take only part of the buffer, so `done` moves on by what was taken. A write
        // of zero bytes counts as a failure, or the loop could repeat without end.
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
    }
    ok = ok && ::fsync(out) == 0;
    // close can still report a failed write, so its result decides about the copy as well.
    if (out >= 0 && ::close(out) != 0) ok = false;
    ::close(in);
    return ok;
}

}  // namespace

fs::path copyAside(const fs::path& file) {
    const fs::path aside = freeAsideName(file);
    std::error_code ec;
    if (!copyToPrivate(file, aside)) {
        fs::remove(aside, ec);  // a copy only, never the store
        return {};
    }
    // The log holds writes the store does not show yet: it goes with the copy.
    const fs::path wal = withSuffix(file, "-wal");
    if (fs::exists(wal, ec) && !copyToPrivate(wal, withSuffix(aside, "-wal"))) {
        // Both copies go when the log's copy fails, since a store without its log would lack the
        // latest writes.
        fs::remove(aside, ec);
        fs::remove(withSuffix(aside, "-wal"), ec);
        return {};
    }
    syncToDisk(file.has_parent_path() ? file.parent_path() : fs::path("."));
    return aside;
}

bool usableOutputPath(const fs::path& file, std::string& why) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        why = unreachable(file, errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    why = S_ISLNK(st.st_mode) ? std::string("a link, not a regular file")
                              : std::string(fileKind(st.st_mode)) + ", not a regular file";
    return false;
}

bool writeFileSynced(const fs::path& file, const std::string& bytes, std::string& why, FileAccess access) {
    const bool priv = access == FileAccess::Private;
    // Never through a link, never into a FIFO or a device put in the file's place.
    int fd = openRegular(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, why, priv ? 0600 : 0666);
    if (fd < 0) return false;
    // A file that was already there keeps its old mode through O_TRUNC, so a private one is
    // narrowed before any bytes go in.
    if (priv) ::fchmod(fd, 0600);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    // The descriptor is closed in every case, but its error is reported only if fsync succeeded,
    // so the first reason is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    return ok;
}

bool writeFileAtomically(const fs::path& file, const std::string& bytes, std::string& why, FileAccess access) {
    fs::path tmp = file;
    // The temporary file is in the target's folder because a rename replaces a file in one step
    // only within one file system. removeStaleTempsIn reads the process id back from this suffix.
    tmp += ".tmp-" + std::to_string(::getpid());
    std::error_code ec;
    // A rename would put the new file in place of a link or a FIFO without a word, so only a
    // regular file or a free name is accepted.
    if (!usableOutputPath(file, why)) {
        struct stat st {};
        why = file.string() + " is " + why + (::lstat(file.c_str(), &st) == 0 ? "; it is left as it is" : "");
        return false;
    }
    if (writeFileSynced(tmp, bytes, why, access)) {
        // The bytes are already flushed, so the name leads to the old content or to the complete
        // new one, not to a part of it.
        fs::rename(tmp, file, ec);
        if (!ec) {
            syncToDisk(file.has_parent_path() ? file.parent_path() : fs::path("."));
            return true;
        }
        why = ec.message();
    }
    fs::remove(tmp, ec);
    return false;
}

bool syncToDisk(const fs::path& path) {
    // A folder can be opened read-only and flushed as well; callers here use that to make a
    // rename, a new name or a removal durable.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void removeStaleTemps(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    // Takes each temporary file of this one target, without asking whether its writer still runs;
    // removeStaleTempsIn does ask.
    for (auto it = fs::directory_iterator(file.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
}

void removeStaleTempsIn(const fs::path& folder) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The last ".tmp-" counts, as the target's own name may contain one: "a.tmp-1.tmp-22"
        // belongs to process 22.
        const size_t at = name.rfind(".tmp-");
        if (at == std::string::npos) continue;
        const std::string digits = name.substr(at + 5);
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t owner = static_cast<pid_t>(std::stol(digits));
        // "x.tmp-0" stays: kill with id 0 asks about the caller's own process group, which exists,
        // so it does not count as gone.
        if (owner != ::getpid() && processGone(owner)) {
            std::error_code gone;
            fs::remove(it->path(), gone);
        }
    }
}

RepairLock::RepairLock(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The lock is on the folder and not on the store, because moveAside renames the store and a
    // lock on it would go along with the old file.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0)
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
}

RepairLock::~RepairLock() {
    // Closing the descriptor releases the lock, unless a forked child still holds a copy of it.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
