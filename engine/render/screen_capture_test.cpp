#include "engine/render/screen_capture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_choice.h"
#include "engine/render/texture.h"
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
    }
    bool request() {
        return capture.requestCapture([this](const std::string& s) { ok.push_back(s); },
                                      [this](const std::string& e) { errors.push_back(e); });
    }
    Harness h;
    std::unique_ptr<Renderer> renderer = Renderer::openOffscreen(64, 48);
    ScreenCapture& capture = ScreenCapture::current();
    std::vector<std::string> ok, errors;
};

TEST_F(Capture, TheResultArrivesTheNextFrameAndOnlyToTheOneWhoAsked) {
    const mode_t umaskBefore = ::umask(022);
    h.clock().time = {2026, 3, 9, 10, 4, 5};
    ASSERT_TRUE(request());
    int other = 0;
    EXPECT_FALSE(capture.requestCapture([&](const std::string&) { ++other; },
                                        [&](const std::string&) { ++other; }));  // one at a time
    h.step();
    EXPECT_TRUE(ok.empty());  // written at the frame's end, raised the next
    h.step();
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(ok[0]));
    EXPECT_EQ(std::filesystem::path(ok[0]).parent_path(), h.paths().gallery);
    // A saved picture is the child's to share: others may read it, unlike the stores.
    using std::filesystem::perms;
    EXPECT_NE(std::filesystem::status(ok[0]).permissions() & perms::others_read, perms::none);
    request();  // the same second: a second file
    h.step(2);
    ASSERT_EQ(ok.size(), 2u);
    EXPECT_NE(ok[0], ok[1]);
    capture.requestCapture([&](const std::string&) { ++other; }, nullptr);
    h.step(2);
    EXPECT_EQ(ok.size(), 2u);
    EXPECT_EQ(other, 1);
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
        request();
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
    request();
    h.step();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    h.step();
    EXPECT_TRUE(ok.empty());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(h.paths().gallery));
}

// A frame of half-transparent quads over an opaque one, plain and with a
// picture: the blends a saved mandala holds.
void translucentFrame(const App&, DrawList& list) {
    static const std::shared_ptr<Texture> picture = [] {
        auto t = std::make_shared<Texture>(4, 4);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                t->setPixel(x, y, Color::bytes(200, 40 + 50 * x, 90, static_cast<uint8_t>(60 + 40 * y)));
        return t;
    }();
    auto quad = [](float x, float y, float w, float h, Color c, std::shared_ptr<Texture> t = nullptr) {
        return DrawQuad{{{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}}, c, std::move(t)};
    };
    list.quad(quad(0, 0, 64, 48, Color::bytes(250, 240, 220)));
    list.quad(quad(4, 4, 40, 30, Color::bytes(30, 120, 200, 100)));
    list.quad(quad(20, 10, 40, 34, Color::white(), picture));
}

// A saved picture is the same file whichever way it was made: the headless
// frame and the window's framebuffer (the tests' dummy driver) save the
// same bytes, every pixel opaque, as the screen showed it.
TEST(SavedPicture, IsTheSameFileHeadlessAndFromTheWindow) {
    namespace fs = std::filesystem;
    const int w = Screen::width(), h = Screen::height();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const fs::path folder = fs::temp_directory_path() / ("ondrel-saved-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string saved[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "headless" : "window");
        auto renderer = i == 0 ? Renderer::openOffscreen(64, 48)
                               : Renderer::openWindow("Prueba", 64, 48, RendererMode::Software);
        ASSERT_NE(renderer, nullptr);
        App app;
        app.setFrameBuilder(translucentFrame);
        renderer->renderFrame(app);
        const fs::path file = folder / (std::to_string(i) + ".png");
        ASSERT_TRUE(renderer->saveScreenshot(file.string()));
        std::ifstream in(file, std::ios::binary);
        saved[i].assign(std::istreambuf_iterator<char>(in), {});
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        int translucent = 0;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                translucent += static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] != 255;
        SDL_FreeSurface(rgba);
        EXPECT_EQ(translucent, 0);
    }
    EXPECT_FALSE(saved[0].empty());
    EXPECT_TRUE(saved[0] == saved[1]) << "the headless save differs from the window's";
    fs::remove_all(folder);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Screen::setSize(w, h);
}

}  // namespace
}  // namespace engine
