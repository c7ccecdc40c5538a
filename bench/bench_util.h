#pragma once
// Shared set-up of the benchmarks: a fresh temporary data folder, and the
// load of one scene timed again and again.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/screens/core_scenes.h"
#include "engine/core/app.h"
#include "engine/engine_systems.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"

namespace bench {

// The folders made by this run, removed when it ends; each has a name of its
// own, so two runs at once never share or delete each other's data.
struct RunFolders {
    std::vector<std::filesystem::path> made;
    ~RunFolders() {
        std::error_code ec;
        for (const auto& dir : made) std::filesystem::remove_all(dir, ec);
    }
};

inline std::filesystem::path freshDataDir(const std::string& name) {
    static RunFolders folders;
    std::string pattern = (std::filesystem::temp_directory_path() / ("ondrel-bench-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for " + name);
    std::filesystem::path dir = pattern;
    folders.made.push_back(dir);
    engine::Paths p = engine::Paths::defaults(ONDREL_ASSETS_DIR);
    p.data = dir;
    p.gallery = dir / "gallery";
    engine::Paths::set(p);
    engine::PrefsStore::close();  // the next read opens the new folder's store
    return dir;
}

// Building the scene and its first frame, on an app with the core's scenes
// and those `registerArea` adds. The first load, untimed, caches clips and
// pictures, as on a second visit. A load that builds nothing (a name the
// app does not know, a builder that throws) is an error, not a figure; each
// timed load must build as many objects as the first.
inline void sceneLoad(benchmark::State& state, const std::string& scene, void (*registerArea)(engine::App&)) {
    engine::App app;
    engine::installEngineSystems(app);
    ondrel::registerCoreScenes(app);
    registerArea(app);
    app.loadSceneNow(scene);
    app.step(1.0 / 60);
    const size_t objects = app.objectCount();
    if (app.activeSceneName() != scene || objects == 0) {
        state.SkipWithError(("scene not built: " + scene).c_str());
        return;
    }
    size_t built = objects;
    for (auto _ : state) {
        app.loadSceneNow(scene);
        built = std::min(built, app.objectCount());
        app.step(1.0 / 60);
    }
    if (built < objects) state.SkipWithError(("a timed load built less than the first: " + scene).c_str());
    state.counters["objects"] = static_cast<double>(objects);
    state.SetLabel(scene);
}

// Resident memory of this process now, in MiB.
inline double rssMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

inline double threadCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The time between start() and stop() of a run in a child process, on the
// clock and on the thread's processor.
struct ChildTimer {
    std::chrono::steady_clock::time_point from;
    double cpuFrom = 0;
    double seconds[2] = {-1, -1};
    void start() {
        from = std::chrono::steady_clock::now();
        cpuFrom = threadCpuSeconds();
    }
    void stop() {
        seconds[0] = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        seconds[1] = threadCpuSeconds() - cpuFrom;
    }
    void fail() { seconds[0] = -1; }
};

// A first visit, again and again: every iteration runs `visit` in a new
// child process, where nothing it loads is cached yet, and takes the time
// it marks on its ChildTimer; the counter cpu_ms is its processor time.
// Use with UseManualTime().
template <class Visit>
void firstVisit(benchmark::State& state, Visit visit) {
    double cpu = 0;
    for (auto _ : state) {
        int fd[2];
        if (::pipe(fd) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fd[0]);
            ChildTimer timer;
            visit(timer);
            const ssize_t n = ::write(fd[1], timer.seconds, sizeof timer.seconds);
            ::_exit(n == sizeof timer.seconds ? 0 : 1);
        }
        ::close(fd[1]);
        double seconds[2] = {-1, -1};
        if (pid < 0 || ::read(fd[0], seconds, sizeof seconds) != sizeof seconds) seconds[0] = -1;
        ::close(fd[0]);
        int status = 0;
        if (pid > 0) ::waitpid(pid, &status, 0);
        if (seconds[0] < 0) {
            state.SkipWithError("the visit did not finish in its child process");
            return;
        }
        state.SetIterationTime(seconds[0]);
        cpu += seconds[1];
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
