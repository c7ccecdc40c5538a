// A run stopped by SIGTERM or SIGINT in the middle of a long wait, as a
// session manager or a parent at the terminal stops it: the real executable,
// in the window (the tests' video driver) and headless, ends within seconds
// as a quit does, and leaves both stores whole and closed.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/spawn.h"
#include "engine/db/sqlite.h"
#include "engine/testing/file_text.h"
#include "engine/testing/temp_folder.h"

#ifndef ONDREL_BINARY
#define ONDREL_BINARY "ondrel"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The exit code once the process ends within `limit`, 128 + the signal that
// killed it, or -1 (then it is killed).
int waitFor(pid_t pid, std::chrono::seconds limit) {
    const Clock::time_point until = Clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(StopSignals, ARunEndsCleanlyOnTermAndIntDuringALongWait) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int signal;
        int code;
        const char* said;
    };
    const Case cases[] = {
        {"a script in the window, SIGTERM", {"--script", "@wait"}, SIGTERM, 143, "script: stopped by SIGTERM"},
        {"a script in the window, SIGINT", {"--script", "@wait"}, SIGINT, 130, "script: stopped by SIGINT"},
        {"a headless script, SIGTERM", {"--headless", "--script", "@wait"}, SIGTERM, 143, "script: stopped by SIGTERM"},
        {"headless frames, SIGINT", {"--headless", "--frames", "100000000"}, SIGINT, 130, "Stopped by SIGINT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TempFolder folder("stop");
        const fs::path data = folder.path() / "data", out = folder.path() / "out.txt";
        const fs::path script = folder.path() / "wait.txt";
        std::ofstream(script) << "wait 86400\n";
        std::vector<std::string> args{"--data-dir", data.string(), "--size", "320x180"};
        for (const std::string& a : c.args) args.push_back(a == "@wait" ? script.string() : a);
        args.insert(args.begin(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "DISPLAY=:0",
                                   "ASAN_OPTIONS=detect_leaks=0", ONDREL_BINARY});
        const pid_t pid = ondrel::startProgram("/usr/bin/env", args, out);
        ASSERT_GT(pid, 0);
        // Stopped once the first start has written its stores and is waiting.
        for (int i = 0; i < 600 && engine::fileText(out).find("Database written") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "it ended before the signal:\n" << engine::fileText(out);
        ASSERT_EQ(kill(pid, c.signal), 0);
        const Clock::time_point sent = Clock::now();
        EXPECT_EQ(waitFor(pid, std::chrono::seconds(20)), c.code) << engine::fileText(out);
        EXPECT_LT(Clock::now() - sent, std::chrono::seconds(5)) << "not a prompt end";
        EXPECT_NE(engine::fileText(out).find(c.said), std::string::npos) << engine::fileText(out);
        for (const char* store : {"prefs.db", "OndrelDB.db"}) {
            SCOPED_TRACE(store);
            EXPECT_FALSE(fs::exists(data / (std::string(store) + "-wal"))) << "left open";
            engine::db::Database db((data / store).string());
            EXPECT_EQ(db.query("pragma integrity_check")[0].getString("integrity_check"), "ok");
        }
    }
}

}  // namespace
