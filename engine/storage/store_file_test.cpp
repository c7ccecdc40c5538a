#include "engine/storage/store_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/log.h"
#include "engine/testing/file_text.h"
#include "engine/testing/temp_folder.h"
#include "engine/testing/unprivileged.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// An atomic write renames over a regular file only: a FIFO, a link or a
// device node in its place (of our own making, never one under /dev) stays
// what it was, and no temporary file is left.
TEST(WriteFileAtomically, NeverReplacesAnythingButARegularFile) {
    TempFolder dir("atomic");
    const fs::path fifo = dir.path() / "fifo.png", link = dir.path() / "link.png", device = dir.path() / "full.png",
                   aim = dir.path() / "aim.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(aim) << "old";
    fs::create_symlink(aim, link);
    std::vector<fs::path> nodes = {fifo, link};
    if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 7)) == 0) nodes.push_back(device);
    for (const fs::path& node : nodes) {
        SCOPED_TRACE(node.string());
        struct stat before {
        }, after{};
        ASSERT_EQ(::lstat(node.c_str(), &before), 0);
        std::string why;
        EXPECT_FALSE(writeFileAtomically(node, "png bytes", why, FileAccess::Ordinary));
        EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
        ASSERT_EQ(::lstat(node.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    std::ifstream in(aim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old") << "written through the link";
    std::string why;
    EXPECT_TRUE(writeFileAtomically(aim, "new", why, FileAccess::Ordinary)) << why;
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    std::vector<fs::path> want = {"aim.png", "fifo.png", "link.png"};
    if (nodes.size() == 3) want.insert(want.begin() + 2, "full.png");
    EXPECT_EQ(left, want);
}

// A store the app must not use gets a line that says what it is. A command
// is proposed only where it acts on a regular file inside the data folder:
// never for a link out of it or into a loop, a FIFO or a device, whatever
// the link's target (never `mv '/dev/null' ...`, never `mv '' ...`).
TEST(StoreAccessProblem, CommandsOnlyForRegularFilesOfTheFolder) {
    TempFolder dir("access");
    const fs::path data = dir.path() / "data", outside = dir.path() / "fuera";
    fs::create_directories(data);
    fs::create_directories(outside);
    std::ofstream(outside / "prefs.db") << "held elsewhere";
    std::ofstream(data / "real.db") << "a store";
    ASSERT_EQ(::mkfifo((outside / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((data / "fifo").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::function<void(const fs::path& store)> make;
        const char* said;
    };
    const Case cases[] = {
        {"a link to the null device", [](const fs::path& f) { fs::create_symlink("/dev/null", f); },
         "outside the data folder, which is a device"},
        {"a link to a FIFO elsewhere", [&](const fs::path& f) { fs::create_symlink(outside / "fifo", f); },
         "outside the data folder, which is a FIFO"},
        {"a looping link",
         [&](const fs::path& f) {
             fs::create_symlink(data / "b", f);
             fs::create_symlink(f, data / "b");
         },
         "a link that leads round in a loop"},
        {"a link to a file elsewhere", [&](const fs::path& f) { fs::create_symlink(outside / "prefs.db", f); },
         "outside the data folder: the app leaves both as they are"},
        {"a link to a file elsewhere that is missing",
         [&](const fs::path& f) { fs::create_symlink(outside / "no", f); },
         "outside the data folder (No such file or directory)"},
        {"a link in the folder to nothing", [&](const fs::path& f) { fs::create_symlink(data / "none.db", f); },
         "which is missing"},
        {"a link in the folder to a FIFO", [&](const fs::path& f) { fs::create_symlink(data / "fifo", f); },
         "is a FIFO (owner"},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "is a FIFO (owner"},
        {"a log file that is a link",
         [&](const fs::path& f) {
             std::ofstream(f) << "";
             fs::create_symlink("/dev/null", f.string() + "-wal");
         },
         "-wal is a link (owner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path store = data / "prefs.db";
        for (const fs::path& p : {store, fs::path(store.string() + "-wal"), data / "b"}) fs::remove(p);
        c.make(store);
        const std::string line = storeAccessProblem(store);
        EXPECT_NE(line.find(c.said), std::string::npos) << line;
        EXPECT_EQ(line.find("run: "), std::string::npos) << line;
        EXPECT_EQ(line.find("mv "), std::string::npos) << line;
    }
    fs::remove(data / "prefs.db");
    fs::remove(data / "prefs.db-wal");
    fs::create_symlink("real.db", data / "prefs.db");
    EXPECT_EQ(storeAccessProblem(data / "prefs.db"), "") << "a link to a file of the folder is the store";
}

// This user's own store that the system refuses: the hint fits the cause,
// and "chmod 600" is proposed only when the mode is what keeps the user out.
TEST(StoreAccessProblem, TheHintForARefusedFileFitsItsCause) {
    const fs::path f = "/data/prefs.db";
    const struct {
        const char* name;
        unsigned mode;
        int error;
        bool immutable;
        const char* said;
        const char* command;  // "" when none is proposed
    } cases[] = {
        {"mode 000", 0, EACCES, false, "(mode 0000)", "chmod 600 '/data/prefs.db'"},
        {"read-only for its owner", 0400, EACCES, false, "(mode 0400)", "chmod 600 '/data/prefs.db'"},
        {"a read-only file system", 0600, EROFS, false, "the file system that holds it is read-only", ""},
        {"immutable", 0600, EPERM, true, "marked immutable", "sudo chattr -i '/data/prefs.db'"},
        {"an access list at mode 0600", 0600, EACCES, false, "an access list", ""},
        {"refused otherwise at mode 0600", 0600, EPERM, false, "security policy", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = ownFileRefusal(f, f, c.mode, c.error, c.immutable);
        EXPECT_EQ(line.rfind("/data/prefs.db cannot be read and written by ", 0), 0u) << line;
        EXPECT_NE(line.find(c.said), std::string::npos) << line;
        const size_t run = line.find("run: ");
        EXPECT_EQ(run == std::string::npos ? "" : line.substr(run + 5), c.command) << line;
        if (c.mode == 0600) {
            EXPECT_EQ(line.find("chmod"), std::string::npos) << line;
        }
    }
}

// A wide folder the user cannot narrow (another user's) says why in the
// system's words, never "Success".
TEST(NarrowToPrivate, AFolderItCannotNarrowSaysWhy) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can hand a folder to another user";
    TempFolder dir("narrow");
    const fs::path wide = dir.path() / "ajena";
    fs::create_directories(wide);
    fs::permissions(dir.path(), static_cast<fs::perms>(0755));
    ASSERT_EQ(::chown(wide.c_str(), 4242, 4242), 0);
    fs::permissions(wide, fs::perms::all);
    const ChildRun run = runUnprivileged([&] {
        const Narrowing n = narrowToPrivate(wide);
        Log::write(n.why);
        return n.folderKept ? 0 : 1;
    });
    EXPECT_EQ(run.code, 0);
    ASSERT_EQ(run.log.size(), 1u);
    EXPECT_EQ(run.log[0], "0777, Operation not permitted (owner 4242)");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Setting a store aside never deletes it: moved whole with its side files
// to the first free name, or, when one of them cannot be renamed (a folder
// its user may read but not change, a name too long to take ".corrupt-1"),
// left where it was, all of them.
TEST(MoveAside, NeverDeletesAStoreNorItsSideFiles) {
    namespace fs = std::filesystem;
    TempFolder dir("aside");
    const fs::path data = dir.path() / "data", store = data / "prefs.db";
    fs::create_directories(data);
    const auto make = [&] {
        std::ofstream(store) << "el almacén";
        std::ofstream(store.string() + "-wal") << "su registro";
    };
    make();
    std::ofstream(store.string() + ".corrupt-1") << "uno de antes";
    EXPECT_EQ(moveAside(store), fs::path(store.string() + ".corrupt-2"));
    EXPECT_EQ(fileText(store.string() + ".corrupt-2"), "el almacén");
    EXPECT_EQ(fileText(store.string() + ".corrupt-2-wal"), "su registro");
    EXPECT_EQ(fileText(store.string() + ".corrupt-1"), "uno de antes");
    EXPECT_FALSE(fs::exists(store));
    EXPECT_FALSE(fs::exists(store.string() + "-wal"));

    make();
    ASSERT_EQ(::chown(data.c_str(), unprivilegedUid(), unprivilegedGid()), 0);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    const ChildRun run = runUnprivileged([&] { return moveAside(store).empty() ? 0 : 1; });
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_EQ(run.code, 0) << "it could not be moved";
    EXPECT_EQ(fileText(store), "el almacén");
    EXPECT_EQ(fileText(store.string() + "-wal"), "su registro");

    const fs::path longName = data / (std::string(248, 'x') + ".db");
    std::ofstream(longName) << "un nombre largo";
    EXPECT_TRUE(moveAside(longName).empty());
    EXPECT_EQ(fileText(longName), "un nombre largo");

    // A copy aside leaves the store where it is, its log with the copy.
    const fs::path copy = copyAside(store);
    EXPECT_EQ(copy, fs::path(store.string() + ".corrupt-3"));
    EXPECT_EQ(fileText(copy), "el almacén");
    EXPECT_EQ(fileText(copy.string() + "-wal"), "su registro");
    EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fileText(store), "el almacén");
}

}  // namespace
}  // namespace engine
