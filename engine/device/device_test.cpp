/*
 * Checks which addresses open and how the desktop device starts the system opener. The first test
 * uses FakeDevice, so no process runs. The others put a shell script named xdg-open in a temporary
 * folder on PATH and let Device launch it for real, then look at the arguments it got, the
 * children left over and the outcome read back. PATH belongs to the whole process, so each test
 * puts the old value back.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/testing/temp_folder.h"

namespace {

TEST(Device, OnlyWebAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://ondrel.example/producto", true},
        {"http://ondrel.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://x.example/ a", false},
        {"https://x.example/\n--help", false},
        {"-https://x.example", false},
        {"", false},
    };
    engine::FakeDevice device;
    engine::LogCapture log;
    for (auto& c : cases) EXPECT_EQ(device.openUrl(c.url), c.opens) << c.url;
    EXPECT_EQ(device.opened.size(), 2u);
    // Two of the nine addresses pass; each of the other seven logs one refusal.
    EXPECT_EQ(log.count("rechazada"), 7);
}

// A stand-in browser on PATH that writes down its arguments.
TEST(Device, AnOpenedLinkLeavesNoZombieProcess) {
    engine::TempFolder bin("browser");
    const auto seen = bin.path() / "seen.txt";
    {
        // The script writes the argument count and the first argument to a .part file and then
        // renames it, so the loop that waits for seen.txt cannot find it half written.
        std::ofstream script(bin.path() / "xdg-open");
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << ".part'\nmv '" << seen.string()
               << ".part' '" << seen.string() << "'\n";
    }
    std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The folder goes first so that the script is found before an installed xdg-open; the old PATH
    // stays behind it because the script itself needs mv.
    setenv("PATH", (bin.path().string() + ":" + oldPath).c_str(), 1);

    engine::Device desktop;
    const bool opened = desktop.openUrl("https://ondrel.example/ayuda?a=1&b=2");
    for (int i = 0; i < 200 && !std::filesystem::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Gives the script time to exit after its rename, so that a child wrongly left to this process
    // would already be finished and show up in waitpid.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    setenv("PATH", oldPath.c_str(), 1);

    EXPECT_TRUE(opened);
    std::ifstream in(seen);
    std::string args((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(args, "1|https://ondrel.example/ayuda?a=1&b=2") << "one argument, no shell";
    // waitpid gives -1 with no children and 0 with children still running; only a finished,
    // unreaped child gives a positive id.
    EXPECT_LE(waitpid(-1, nullptr, WNOHANG), 0) << "a finished child was left for us to reap";

    engine::LogCapture log;
    // PATH now holds this folder alone, so once the script is removed the exec has nothing to
    // find, and openUrl itself returns false.
    setenv("PATH", bin.path().string().c_str(), 1);
    std::filesystem::remove(bin.path() / "xdg-open");
    EXPECT_FALSE(desktop.openUrl("https://ondrel.example"));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(log.contains("No se pudo abrir el navegador"));
}

// An opener that starts but finds no browser tells it by its exit status;
// the outcome reads Failed then, without the caller waiting for it.
TEST(Device, AnOpenerThatFindsNoBrowserReadsAsFailed) {
    const struct {
        const char* body;
        engine::UrlOutcome outcome;
    } cases[] = {
        {"exit 3", engine::UrlOutcome::Failed},
        {"exit 0", engine::UrlOutcome::Opened},
        {"sleep 5", engine::UrlOutcome::Opened},  // still running: a browser took the address
    };
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        engine::TempFolder bin("opener");
        {
            std::ofstream script(bin.path() / "xdg-open");
            script << "#!/bin/sh\n" << c.body << "\n";
        }
        std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
        setenv("PATH", (bin.path().string() + ":" + oldPath).c_str(), 1);
        engine::Device desktop;
        engine::LogCapture log;
        ASSERT_TRUE(desktop.openUrl("https://ondrel.example"));
        setenv("PATH", oldPath.c_str(), 1);
        auto outcome = engine::UrlOutcome::Pending;
        // Polls for up to about 5 s, longer than the 3 s the watcher waits. In the "sleep 5" case
        // the watcher gives up first and its exit closes the pipe, which reads as Opened.
        for (int i = 0; i < 500 && outcome == engine::UrlOutcome::Pending; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            outcome = desktop.lastUrlOutcome();
        }
        EXPECT_EQ(outcome, c.outcome);
        // openUrl succeeded here, so this message can only come from lastUrlOutcome reading a
        // failing exit status.
        EXPECT_EQ(log.contains("No se pudo abrir el navegador"), c.outcome == engine::UrlOutcome::Failed);
    }
}

}  // namespace
