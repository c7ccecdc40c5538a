// A FIFO, a device or a folder in the place of a file the app opens (its
// log, the packaged database, a screen's content, a sound, the stores, the
// gallery) never holds a start: the real executable starts on each, says
// so in one line, goes on and ends, and the node stays what it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/spawn.h"
#include "engine/testing/file_text.h"
#include "engine/testing/temp_folder.h"

#ifndef ONDREL_BINARY
#define ONDREL_BINARY "ondrel"
#endif

namespace {

namespace fs = std::filesystem;

int linesWith(const std::string& text, const std::string& fragment) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.find(fragment) != std::string::npos;
    return n;
}

// The built assets, as links in a folder of the test's own, so that one of
// them can be put out of place.
void linkAssets(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& e : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(e.path(), from);
        if (e.is_directory())
            fs::create_directories(target);
        else
            fs::create_symlink(e.path(), target);
    }
}

struct Kind {
    const char* name;
    std::function<bool(const fs::path&)> make;
};

const Kind kKinds[] = {
    {"a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    // A device that reads without end, made here, never one under /dev.
    {"a device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0; }},
    {"a folder", [](const fs::path& p) { return fs::create_directory(p); }},
};

struct Place {
    const char* name;
    const char* where;  // "data", "assets" or "gallery"
    const char* file;   // within it; "" for the folder itself
    const char* said;   // what the one line about it says
    bool window = false;
};

const Place kPlaces[] = {
    {"the log", "data", "ondrel.log", "Log file not used: ", true},
    {"the packaged database", "assets", "db/OndrelDB.db", "Packaged database unusable: "},
    {"a screen's content", "assets", "content/MenuDeOpciones.json", "Contenido de MenuDeOpciones no es un archivo: "},
    {"a sound", "assets", "audio/musicaMenus.wav", "Audio clip unreadable: "},
    {"the preference store", "data", "prefs.db", "Preference store "},
    {"the database", "data", "OndrelDB.db", "OndrelDB.db"},
    {"the gallery", "gallery", "", "Gallery folder not writable: "},
};

TEST(SpecialFiles, NoneHoldsAStartAndEachIsSaidInOneLine) {
    engine::TempFolder folder("special");
    const fs::path assets = folder.path() / "assets";
    linkAssets(ONDREL_ASSETS_DIR, assets);
    const std::string binary = ONDREL_BINARY;
    for (const Place& p : kPlaces) {
        for (const Kind& k : kKinds) {
            // The gallery a folder is the gallery.
            if (!*p.file && std::string(k.name) == "a folder") continue;
            SCOPED_TRACE(std::string(p.name) + " as " + k.name);
            const fs::path run = folder.path() / "run", data = run / "datos", gallery = run / "galeria";
            fs::remove_all(run);
            fs::create_directories(data);
            const fs::path base = std::string(p.where) == "data"      ? data
                                  : std::string(p.where) == "gallery" ? gallery
                                                                      : assets;
            const fs::path node = *p.file ? base / p.file : base;
            fs::path kept;
            if (std::string(p.where) == "assets") {
                kept = node.string() + ".aparte";
                fs::rename(node, kept);
            }
            if (!k.make(node)) {
                std::printf("  skipped %s as %s: cannot be made here\n", p.name, k.name);
                if (!kept.empty()) fs::rename(kept, node);
                continue;
            }
            struct stat before {};
            ASSERT_EQ(::lstat(node.c_str(), &before), 0);
            const fs::path out = run / "salida.txt";
            const std::vector<std::string> args = {"--data-dir",   data.string(),   "--gallery-dir", gallery.string(),
                                                   "--assets-dir", assets.string(), "--scene",       "MenuDeOpciones"};
            int code = 0;
            if (p.window) {
                // A session in the window, ended as a closed window ends it once it has said its line.
                std::string session = "\"$0\"";
                for (const std::string& a : args) session += " '" + a + "'";
                session += " --size 640x360 & pid=$!; for i in $(seq 600); do grep -q '" + std::string(p.said) +
                           "' \"$1\" && grep -q 'Database written' \"$1\" && break; sleep 0.1; done; sleep 1; "
                           "kill -TERM $pid; wait $pid";
                code = ondrel::spawnProgram(
                    "/usr/bin/env",
                    {"DISPLAY=:0", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                     "timeout", "120", "sh", "-c", session, binary, out.string()},
                    out);
            } else {
                std::vector<std::string> all = {"SDL_VIDEODRIVER=dummy",
                                                "SDL_AUDIODRIVER=dummy",
                                                "timeout",
                                                "120",
                                                binary,
                                                "--headless",
                                                "--frames",
                                                "30"};
                all.insert(all.end(), args.begin(), args.end());
                code = ondrel::spawnProgram("/usr/bin/env", all, out);
            }
            const std::string said = engine::fileText(out);
            EXPECT_EQ(code, 0) << said;
            EXPECT_GE(linesWith(said, p.said), 1) << said;
            // One line each time the file is asked for: once, but for the
            // database, which each screen of the run opens anew.
            const int named = linesWith(said, node.string());
            EXPECT_TRUE(named == 1 || (named > 1 && std::string(p.file) == "OndrelDB.db")) << said;
            struct stat after {};
            ASSERT_EQ(::lstat(node.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
            fs::remove_all(node);
            if (!kept.empty()) fs::rename(kept, node);
        }
    }
}

}  // namespace
