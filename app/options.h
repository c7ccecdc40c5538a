#pragma once
// Command line of the ondrel executable.
#include <optional>
#include <string>

namespace ondrel {

struct Options {
    std::string scene;        // empty: the first screen
    std::string dataDir;      // empty: the desktop default
    std::string assetsDir;    // empty: the built assets
    std::string galleryDir;   // empty: the desktop default
    int width = 1280;
    int height = 720;
    bool headless = false;
    int frames = 0;           // headless: frames to run (0: one second of frames)
    std::string screenshot;   // headless: PNG of the last frame
    std::string script;       // headless: steps to run instead of a frame count
    std::optional<uint64_t> seed;
};

// Parses argv. Returns the exit code to use when the program should stop
// at once (--help, bad arguments), or nothing to go on.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace ondrel
