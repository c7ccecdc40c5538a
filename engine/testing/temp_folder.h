#pragma once
// A fresh folder for one test, under the system's temp folder, named by the
// process and the running test, and removed with the object. With
// `asDataFolder`, it is also the app's data folder until then.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/paths.h"

#ifndef ONDREL_ASSETS_DIR
#define ONDREL_ASSETS_DIR "assets"
#endif

namespace engine {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix, bool asDataFolder = false)
        : path_(std::filesystem::temp_directory_path() /
                ("ondrel-" + prefix + "-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          saved_(Paths::current()),
          setPaths_(asDataFolder) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        if (setPaths_) Paths::set({path_, ONDREL_ASSETS_DIR, path_ / "gallery"});
    }
    ~TempFolder() {
        if (setPaths_) Paths::set(saved_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Paths saved_;
    bool setPaths_;
};

}  // namespace engine
