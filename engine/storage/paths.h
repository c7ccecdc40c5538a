#pragma once
// The app's folders: persistent data, packaged assets and the picture gallery.
#include <filesystem>

namespace engine {

struct Paths {
    std::filesystem::path data;     // $XDG_DATA_HOME/ondrel or --data-dir
    std::filesystem::path assets;   // the packaged assets or --assets-dir
    std::filesystem::path gallery;  // $XDG_PICTURES_DIR/Ondrel or --gallery-dir

    // Desktop defaults from the environment; assets from the build.
    static Paths defaults(const std::filesystem::path& builtAssets);
    // Creates the data and gallery folders when missing, the data folder
    // private to its user (0700, its stores 0600; wider modes found there
    // are narrowed, with one line); logs a clear line and returns false
    // when one cannot be created or written.
    bool ensureFolders() const;

    static const Paths& current();
    static void set(Paths paths);
};

}  // namespace engine
