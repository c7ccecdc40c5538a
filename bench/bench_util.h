#pragma once
// Shared set-up of the benchmarks: a fresh temporary data folder.
#include <filesystem>
#include <string>

#include "engine/storage/paths.h"

namespace bench {

inline std::filesystem::path freshDataDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("ondrel-bench-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Paths p = engine::Paths::defaults(ONDREL_ASSETS_DIR);
    p.data = dir;
    p.gallery = dir / "gallery";
    engine::Paths::set(p);
    return dir;
}

}  // namespace bench
