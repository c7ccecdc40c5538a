#pragma once
// Shared set-up of the benchmarks: a fresh temporary data folder, and the
// load of one scene timed again and again.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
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

}  // namespace bench
