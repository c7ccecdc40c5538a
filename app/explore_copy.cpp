/*
 * Forks the running process, points the child at its own copies of the data and gallery folders,
 * runs the caller's function there and hands the result back as an exit code. The parent polls for
 * the end and kills a child that outlasts its time, so a crash or hang in the trial ends only the
 * child.
 */
#include "app/explore_copy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"
#include "engine/storage/store_check.h"

namespace ondrel {
namespace {

namespace fs = std::filesystem;

// Both folders are copied while p still names the app's own; only then are the paths switched and
// the preferences opened on the copy.
void moveStores(const fs::path& scratch) {
    engine::Paths p = engine::Paths::current();
    copyFolder(p.data, scratch / "data");
    copyFolder(p.gallery, scratch / "gallery");
    p.data = scratch / "data";
    p.gallery = scratch / "gallery";
    engine::Paths::set(p);
    engine::PrefsStore::openAt(p.data / "prefs.db");
}

}  // namespace

void copyFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    for (auto it = fs::directory_iterator(from, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (!it->path().string().ends_with("-shm"))
            fs::copy(it->path(), to / it->path().filename(), fs::copy_options::recursive, ec);
}

std::optional<int> inCopy(const fs::path& scratch, double seconds, const std::function<int()>& body) {
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    // The copy has only this thread: no other may hold a lock it needs.
    engine::finishWholeChecks();
    engine::Mixer& mixer = engine::Mixer::current();
    mixer.lockRendering();
    const pid_t pid = fork();
    if (pid == 0) {
        moveStores(scratch);
        std::_Exit(body());  // nothing of the app's is torn down in the copy
    }
    mixer.unlockRendering();
    if (pid < 0) return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A death by signal is told as 128 plus its number: SIGSEGV, 11, gives 139.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace ondrel
