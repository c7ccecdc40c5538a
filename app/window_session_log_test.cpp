// A first session in the window, as a parent starts it for a child on a
// machine with no sound card: the terminal shows one line saying there is no
// sound, none of ALSA's own, and nothing of the diagnostic log ("Database
// not in Persistent path" reads as a fault), which is kept in the data
// folder. The real executable runs, with the tests' video driver and an ALSA
// that finds no configuration, so no machine's card can hide the case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/spawn.h"
#include "engine/testing/temp_folder.h"

#ifndef ONDREL_BINARY
#define ONDREL_BINARY "ondrel"
#endif

namespace {

namespace fs = std::filesystem;

std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

TEST(WindowSession, TheTerminalShowsOnlyWhatIsForAPerson) {
    engine::TempFolder folder("window-session");
    const fs::path data = folder.path() / "datos", terminal = folder.path() / "terminal.txt";
    const fs::path log = data / "ondrel.log";
    // The session ends as a closed window would, once the first start has
    // copied the database (the log reaches its file once a frame).
    const std::string session =
        "\"$0\" --data-dir \"$1\" --size 640x360 & pid=$!; "
        "for i in $(seq 300); do grep -q 'Database written' \"$1/ondrel.log\" 2>/dev/null "
        "&& break; sleep 0.1; done; kill -TERM $pid; wait $pid";
    const int code = ondrel::spawnProgram(
        "/usr/bin/env",
        {"DISPLAY=:0", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=/nonexistent",
         "ASAN_OPTIONS=detect_leaks=0", "sh", "-c", session, ONDREL_BINARY, data.string()},
        terminal);
    const std::string said = textOf(terminal);
    EXPECT_EQ(code, 0) << said;
    EXPECT_EQ(count(said, "No sound device found"), 1) << said;
    EXPECT_EQ(count(said, "ALSA"), 0) << said;
    EXPECT_EQ(count(said, "Database"), 0) << said;
    EXPECT_EQ(count(said, "Preferencias"), 0) << said;
    // The diagnostic lines are all kept, with the device's reason.
    const std::string kept = textOf(log);
    for (const char* line :
         {"Preferencias creadas", "Database not in Persistent path", "Database written", "Audio: no output device"})
        EXPECT_EQ(count(kept, line), 1) << line << "\n" << kept;
    EXPECT_EQ(fs::status(log).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
