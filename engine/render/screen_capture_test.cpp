#include "engine/render/screen_capture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/storage/paths.h"
#include "engine/testing/harness.h"
#include "engine/time/datetime.h"

namespace engine {
namespace {

TEST(ScreenCapture, NamesNeverOverwriteAnEarlierCapture) {
    Harness h;
    const auto folder = h.paths().gallery;
    std::filesystem::create_directories(folder);
    const DateTime t{2026, 3, 9, 10, 4, 5};
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        const auto p = ScreenCapture::freeName(folder, t);
        names.push_back(p.filename().string());
        std::ofstream(p) << "x";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ondrel_20260309_100405.png", "Ondrel_20260309_100405_2.png",
                                               "Ondrel_20260309_100405_3.png"}));
}

class Capture : public ::testing::Test {
protected:
    Capture() {
        installScreenCapture(h.app(), renderer.get());
        installRenderSystem(h.app(), *renderer);
        id = capture.subscribe([this](const std::string& s) { ok.push_back(s); },
                               [this](const std::string& e) { errors.push_back(e); });
    }
    // The capture is process-wide: no later test may call into this one.
    ~Capture() override { capture.unsubscribe(id); }
    Harness h;
    std::unique_ptr<Renderer> renderer = Renderer::openOffscreen(64, 48);
    ScreenCapture& capture = ScreenCapture::current();
    std::vector<std::string> ok, errors;
    int id = 0;
};

TEST_F(Capture, TheResultArrivesTheNextFrameAndOnlyToSubscribers) {
    const mode_t umaskBefore = ::umask(022);
    h.clock().time = {2026, 3, 9, 10, 4, 5};
    ASSERT_TRUE(capture.requestCapture());
    EXPECT_FALSE(capture.requestCapture());  // one at a time
    h.step();
    EXPECT_TRUE(ok.empty());  // written at the frame's end, raised the next
    h.step();
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(ok[0]));
    EXPECT_EQ(std::filesystem::path(ok[0]).parent_path(), h.paths().gallery);
    // A saved picture is the child's to share: others may read it, unlike the stores.
    using std::filesystem::perms;
    EXPECT_NE(std::filesystem::status(ok[0]).permissions() & perms::others_read, perms::none);
    capture.requestCapture();  // the same second: a second file
    h.step(2);
    ASSERT_EQ(ok.size(), 2u);
    EXPECT_NE(ok[0], ok[1]);
    capture.unsubscribe(id);
    capture.requestCapture();
    h.step(2);
    EXPECT_EQ(ok.size(), 2u);
    EXPECT_TRUE(errors.empty());
    ::umask(umaskBefore);
}

// A gallery that is no folder: the start says so and the save fails, both
// in plain words naming what is in its place.
TEST_F(Capture, AnUnwritableGalleryIsAnErrorSaidInPlainWords) {
    namespace fs = std::filesystem;
    const fs::path file = h.paths().data / "archivo", link = h.paths().data / "enlace";
    std::ofstream(file) << "no es una carpeta";
    fs::create_symlink(h.paths().data / "no-esta", link);
    const std::pair<fs::path, std::string> cases[] = {
        {file, "a file, not a folder"},
        {link, "a link to " + (h.paths().data / "no-esta").string() + ", which is not there"},
        {file / "Ondrel", "inside " + file.string() + ", which is a file, not a folder"},
    };
    for (const auto& [gallery, why] : cases) {
        SCOPED_TRACE(gallery.string());
        Paths p = h.paths();
        p.gallery = gallery;
        Paths::set(p);
        LogCapture log;
        p.ensureFolders();
        EXPECT_TRUE(log.contains("Gallery folder not writable: " + gallery.string() + " (" + why + ")"))
            << (log.lines().empty() ? "" : log.lines().back());
        ok.clear();
        errors.clear();
        capture.requestCapture();
        h.step(2);
        EXPECT_TRUE(ok.empty());
        EXPECT_EQ(errors, std::vector<std::string>{"the picture was not saved: the gallery " + gallery.string() +
                                                   " is " + why});
    }
    Paths::set(h.paths());
}

// A full disk: the file can grow to a few bytes only. The save is an error,
// and the gallery holds no file of it, whole or broken.
TEST_F(Capture, AFullGalleryIsAnErrorAndLeavesNoFile) {
    std::filesystem::create_directories(h.paths().gallery);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    capture.requestCapture();
    h.step();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    h.step();
    EXPECT_TRUE(ok.empty());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(h.paths().gallery));
}

}  // namespace
}  // namespace engine
