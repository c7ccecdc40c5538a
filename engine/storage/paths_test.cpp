/*
 * Checks how the app's folders are chosen from the environment, created, cleaned at start and
 * replaced for the whole process. The tests work on real state: environment variables, folders
 * under the system's temporary folder, process ids and the one stored Paths. Each therefore puts
 * back or removes what it changed, so that tests run later in the same process are not affected.
 */
#include "engine/storage/paths.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Sets an environment variable for the scope and restores it after.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied, since the pointer from getenv may stop being valid once the
        // variable is set again. The optional keeps a variable that was unset apart from one set
        // to an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Kept as a bare pointer and used again in the destructor, so the name must outlive the
    // object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

fs::path freshFolder(const std::string& tag) {
    // The process id keeps test runs going on at the same time apart. Leftovers under the same
    // name are removed, and the folder itself is not created.
    auto p = fs::temp_directory_path() / ("ondrel-paths-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}

TEST(Paths, DefaultsFollowXdgOrHome) {
    EnvVar home("HOME", "/home/nina");
    {
        EnvVar data("XDG_DATA_HOME", "/xdg/data");
        EnvVar pics("XDG_PICTURES_DIR", "/xdg/pics");
        Paths p = Paths::defaults("/built/assets");
        EXPECT_EQ(p.data, fs::path("/xdg/data/ondrel"));
        EXPECT_EQ(p.gallery, fs::path("/xdg/pics/Ondrel"));
        EXPECT_EQ(p.assets, fs::path("/built/assets"));
    }
    // A relative value counts as unset, so the data folder falls back to .local/share under HOME;
    // the null on the next line really unsets its variable and leads to Pictures under HOME.
    EnvVar data("XDG_DATA_HOME", "relative/ignored");
    EnvVar pics("XDG_PICTURES_DIR", nullptr);
    Paths p = Paths::defaults("a");
    EXPECT_EQ(p.data, fs::path("/home/nina/.local/share/ondrel"));
    EXPECT_EQ(p.gallery, fs::path("/home/nina/Pictures/Ondrel"));
}

TEST(Paths, EnsureFoldersCreatesThem) {
    fs::path root = freshFolder("ok");
    Paths p{root / "data" / "ondrel", root / "assets", root / "pics" / "Ondrel"};
    EXPECT_TRUE(p.ensureFolders());
    EXPECT_TRUE(fs::is_directory(p.data));
    EXPECT_TRUE(fs::is_directory(p.gallery));
    fs::remove_all(root);
}

TEST(Paths, DataFolderUnderAFileIsReportedNotThrown) {
    fs::path root = freshFolder("file");
    fs::create_directories(root);
    std::ofstream(root / "plain") << "x";
    // A folder cannot be made below a plain file, even by root, whom permission bits would not
    // stop.
    Paths p{root / "plain" / "ondrel", root / "assets", root / "pics"};
    LogCapture log;
    EXPECT_FALSE(p.ensureFolders());
    EXPECT_TRUE(log.contains("Data folder not writable: " + p.data.string()))
        << (log.lines().empty() ? "" : log.lines()[0]);
    fs::remove_all(root);
}

// A process id that no running process has: a child that has exited and
// been waited for.
pid_t deadPid() {
    // The child leaves through _exit, so it runs none of the exit handlers and flushes none of the
    // buffers copied from the test process. Waiting for it matters too: until then its id still
    // belongs to a zombie process.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// What a killed run left (write probes, and in the gallery the temporary
// file of a picture being saved) goes at start; a running process's stays.
TEST(Paths, EnsureFoldersRemovesWhatKilledRunsLeftOnly) {
    fs::path root = freshFolder("probes");
    Paths p{root / "data", root / "assets", root / "pics"};
    fs::create_directories(p.data);
    fs::create_directories(p.gallery);
    // The parent process stands for a run still going on.
    const std::string deadPidText = std::to_string(deadPid()), alivePidText = std::to_string(::getppid());
    const std::string dead = ".write-probe-" + deadPidText, alive = ".write-probe-" + alivePidText;
    for (const fs::path& folder : {p.data, p.gallery})
        for (const std::string& name : {dead, alive, std::string(".write-probe-notapid")}) std::ofstream(folder / name);
    const std::string deadPicture = "Ondrel_20240510_080000.png.tmp-" + deadPidText;
    const std::string savingPicture = "Ondrel_20240510_080001.png.tmp-" + alivePidText;
    // Half-saved pictures are put in the gallery only, as that is where ensureFolder itself clears
    // temporary files.
    for (const std::string& name : {deadPicture, savingPicture}) std::ofstream(p.gallery / name) << "half a picture";
    ASSERT_TRUE(p.ensureFolders());
    for (const fs::path& folder : {p.data, p.gallery}) {
        EXPECT_FALSE(fs::exists(folder / dead)) << folder;
        EXPECT_TRUE(fs::exists(folder / alive)) << folder;
        EXPECT_TRUE(fs::exists(folder / ".write-probe-notapid")) << folder;
    }
    EXPECT_FALSE(fs::exists(p.gallery / deadPicture));
    EXPECT_TRUE(fs::exists(p.gallery / savingPicture));
    fs::remove_all(root);
}

TEST(Paths, SetReplacesCurrent) {
    // A copy, not a reference: current() refers to the very object that set() overwrites, so a
    // reference would have nothing left to restore.
    Paths saved = Paths::current();
    Paths::set(Paths{"/d", "/a", "/g"});
    EXPECT_EQ(Paths::current().data, fs::path("/d"));
    Paths::set(saved);
}

}  // namespace
}  // namespace engine
