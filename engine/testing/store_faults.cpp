/*
 * Builds SQLite stores for tests, measures what reading them costs and puts them in states that
 * are hard to reach from inside the app. Damage is written straight over page headers in the file,
 * with the offset worked out from the page size in the file's own header. The disk faults are
 * mounts made in a child's private mount namespace, so the parent and other processes do not see
 * them. The unclosed store comes from a child that exits without running destructors.
 */
#include "engine/testing/store_faults.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/db/sqlite.h"

namespace engine {
namespace fs = std::filesystem;

void fillStore(const fs::path& file, int rows) {
    db::Database db(file.string());
    // SQLite cannot change the journal mode inside a transaction, so this runs before tx begins.
    // The one transaction then spares a commit for each row.
    db.exec("PRAGMA journal_mode=WAL; CREATE TABLE t (id INTEGER PRIMARY KEY, texto TEXT)");
    db::Transaction tx(db);
    auto insert = db.prepare("INSERT INTO t (texto) VALUES (?)");
    for (int i = 0; i < rows; ++i) insert.bind({"un valor de prueba " + std::to_string(i)}).run();
    tx.commit();
}

namespace {

uint64_t bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    // The file is a list of "name: value" pairs, so the key read here keeps its colon. The rchar
    // counter covers what read calls returned, page cache hits included.
    while (io >> key >> value)
        if (key == "rchar:") return value;
    throw std::runtime_error("no rchar in /proc/self/io");
}

}  // namespace

uint64_t bytesReadBy(const std::function<void()>& fn) {
    const uint64_t before = bytesReadSoFar();
    fn();
    // The counter belongs to the whole process, so reads by other threads during fn count as well.
    return bytesReadSoFar() - before;
}

namespace {

uint64_t pageSizeOf(std::fstream& f) {
    unsigned char size[2] = {};
    f.seekg(16);
    f.read(reinterpret_cast<char*>(size), 2);
    // The size is big-endian at byte 16, and the value 1 stands for 65536, which two bytes cannot
    // hold: bytes 0x10 0x00 give 4096, 0x00 0x01 give 65536.
    return size[0] == 0 && size[1] == 1 ? 65536 : (size[0] << 8 | size[1]);
}

// The b-tree header of the page at `offset`, as a disk fault leaves it.
void overwrite(std::fstream& f, uint64_t offset, const fs::path& file) {
    f.seekp(static_cast<std::streamoff>(offset));
    // The first byte of a b-tree page is its type, and 0x7f is none of the valid ones. Twelve
    // bytes cover the longer, interior form of the header.
    const char garbage[12] = {'\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f',
                              '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f'};
    f.write(garbage, sizeof garbage);
    if (!f) throw std::runtime_error("could not damage " + file.string());
}

}  // namespace

void damageMiddlePage(const fs::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    const uint64_t pageSize = pageSizeOf(f);
    const uint64_t pages = fs::file_size(file) / pageSize;
    if (!f || pages < 4) throw std::runtime_error("too small to damage a middle page: " + file.string());
    // The index counts from zero: with 10 pages of 4096 bytes the offset is 20480, the start of
    // page 6. The minimum of 4 pages keeps the damage off page 1, which holds the schema's root.
    overwrite(f, pages / 2 * pageSize, file);
}

void damagePage(const fs::path& file, int64_t page) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    const uint64_t pageSize = pageSizeOf(f);
    // Page 1 is refused because it starts with the file header, without which nothing in the file
    // could be read. Page 2 starts one page size into the file.
    if (!f || page < 2) throw std::runtime_error("no page " + std::to_string(page) + " to damage in " + file.string());
    overwrite(f, static_cast<uint64_t>(page - 1) * pageSize, file);
}

std::vector<PageOf> pagesOf(const fs::path& file, const std::string& table, const std::string& type) {
    db::Database db(file.string(), db::OpenMode::ReadOnly);
    std::vector<PageOf> out;
    // Ordering by path lists the leaves in tree order. The dbstat table exists only in an SQLite
    // built with it.
    for (const auto& r :
         db.query("SELECT pageno, ncell FROM dbstat WHERE name = ? AND pagetype = ? ORDER BY path", table, type))
        out.push_back({r.getInt64("pageno"), r.getInt("ncell")});
    return out;
}

namespace {

// A mount namespace of the child's own: as root, or as a user namespace.
bool ownMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        // Both ids are read before the new user namespace is entered, since until the maps are
        // written the process would see the overflow ids instead.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // The kernel refuses a gid_map from an unprivileged process until setgroups is denied, so
        // this write comes first.
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << uid << " " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << gid << " " << gid << " 1";
    }
    // With private propagation the mounts made later stay in this namespace; under a shared root
    // they could spread to the parent's.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool fullDiskAt(const fs::path& folder) {
    // What the folder holds, put back on a small file system of its own.
    std::vector<std::pair<fs::path, std::string>> files;
    // The contents are read before the mount, because the new file system hides what the folder
    // held.
    for (const auto& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        files.emplace_back(e.path().filename(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4m,mode=0700") != 0) return false;
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
    const int fd = ::open((folder / "relleno").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(65536, '\0');
    // Each short or failed write halves the block, from 65536 bytes down to 1, so the gap a large
    // block leaves is filled by smaller ones.
    for (size_t size = block.size(); fd >= 0 && size > 0; size /= 2)
        while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    if (fd >= 0) ::close(fd);
    return true;
}

bool readOnlyAt(const fs::path& folder) {
    // A first bind mount ignores the read-only flag, so a second call remounts it with the flag.
    return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace

std::optional<ChildRun> runOnDisk(Disk disk, const fs::path& folder, const std::function<int()>& body) {
    ChildRun run = runInChild(
        [&] { return ownMounts() && (disk == Disk::Full ? fullDiskAt(folder) : readOnlyAt(folder)); }, body);
    // runInChild gives 125 when the preparation fails, so a body must not use that code for a
    // result of its own.
    if (run.code == 125) return std::nullopt;
    return run;
}

// The database is held by a bare pointer and the child leaves through _exit, so no destructor
// closes it. A clean last close would checkpoint the log and delete it, which is why the -wal file
// is checked afterwards.
void leaveOpenAsAKilledRun(const fs::path& file, const std::string& sql) {
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 0;
        try {
            auto* db = new db::Database(file.string());  // never closed
            db->exec("PRAGMA journal_mode=WAL; " + sql);
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::path wal = file;
    wal += "-wal";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::exists(wal))
        throw std::runtime_error("the killed run left no log beside " + file.string());
}

}  // namespace engine
