#include "app/runner.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/db/sqlite.h"
#include "engine/storage/prefs_store.h"

namespace {

namespace fs = std::filesystem;

struct HeadlessRun : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("ondrel-run-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    int runFrames(int frames) {
        ondrel::Options o;
        o.headless = true;
        o.frames = frames;
        o.dataDir = dir.string();
        return ondrel::run(o);
    }
};

TEST_F(HeadlessRun, FirstRunWritesDefaultsAndCopiesTheDatabaseSecondChangesNothing) {
    engine::LogCapture log;
    ASSERT_EQ(runFrames(120), 0);
    {
        engine::db::Database prefs((dir / "prefs.db").string());
        EXPECT_EQ(prefs.query("select count(*) as n from prefs")[0].getInt("n"), 123);  // and the score-row marker
        EXPECT_EQ(prefs.query("select value from prefs where key = 'calificaciones_aplicadas'")[0].getInt("value"), 0);
        engine::db::Database db((dir / "OndrelDB.db").string());
        auto tables = db.query("select name from sqlite_master where type = 'table' order by name");
        std::vector<std::string> names;
        for (auto& t : tables) names.push_back(t.getString("name"));
        EXPECT_EQ(names,
                  (std::vector<std::string>{"calificacion_actividades", "preguntas_diarias", "sqlite_sequence"}));
    }
    EXPECT_TRUE(log.contains("Database written"));
    auto before = fs::last_write_time(dir / "OndrelDB.db");
    log.clear();
    ASSERT_EQ(runFrames(10), 0);
    EXPECT_TRUE(log.contains("ya existentes"));
    EXPECT_FALSE(log.contains("Database written"));
    EXPECT_EQ(before, fs::last_write_time(dir / "OndrelDB.db"));
    engine::db::Database prefs((dir / "prefs.db").string());
    EXPECT_EQ(prefs.query("select count(*) as n from prefs")[0].getInt("n"), 123);
}

// One line, the name shown safely (broken UTF-8 escaped), then every scene.
TEST_F(HeadlessRun, UnknownSceneExitsWithAnErrorThatListsTheScenes) {
    ondrel::Options o;
    o.headless = true;
    o.dataDir = dir.string();
    o.scene = "NoExiste\xff";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ondrel::run(o), 2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("--scene: no scene named \"NoExiste\\xFF\"; the scenes: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    for (const char* scene : {"Logo", "MenuDeOpciones", "Resultados", "DevLienzo"})
        EXPECT_NE(err.find(scene), std::string::npos) << scene;
}

// Starting on another screen than the logo still writes the first-run
// defaults, once: the music has its volume from the first run on.
TEST_F(HeadlessRun, ASceneOtherThanTheLogoStillWritesTheFirstRunDefaults) {
    ondrel::Options o;
    o.headless = true;
    o.frames = 5;
    o.dataDir = dir.string();
    o.scene = "MenuDeOpciones";
    ASSERT_EQ(ondrel::run(o), 0);
    ASSERT_EQ(ondrel::run(o), 0);
    engine::db::Database prefs((dir / "prefs.db").string());
    EXPECT_EQ(prefs.query("select count(*) as n from prefs")[0].getInt("n"),
              123);  // the defaults and the score-row marker
    EXPECT_EQ(prefs.query("select count(*) as n from prefs where key = 'VolumenMusica'")[0].getInt("n"), 1);
}

// Without a frame count the run lasts long enough for the screen to fade
// in: the screenshot shows the screen, not the black fader.
TEST_F(HeadlessRun, AScreenshotWithoutAFrameCountShowsTheScreenFadedIn) {
    fs::create_directories(dir);
    ondrel::Options o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.scene = "DevGraficas";
    o.screenshot = (dir / "c.png").string();
    ASSERT_EQ(ondrel::run(o), 0);
    SDL_Surface* png = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(rgba, nullptr);
    const auto* corner = static_cast<const uint8_t*>(rgba->pixels) + 4 * rgba->pitch + 4 * 4;
    EXPECT_GT(corner[0] + corner[1] + corner[2], 600);  // the light background
    SDL_FreeSurface(rgba);
}

// The pixels of a PNG, as RGB (a window's framebuffer keeps no alpha).
std::vector<uint8_t> rgbOf(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return {};
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    std::vector<uint8_t> out;
    for (int y = 0; rgb && y < rgb->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
        out.insert(out.end(), row, row + 3 * rgb->w);
    }
    SDL_FreeSurface(rgb);
    return out;
}

// Painting every frame as the window does (a window of SDL's dummy driver,
// each frame repainted where it changed: the clouds drifting, the stars
// twinkling) shows at each screenshot what a headless run paints whole
// there, before and after the screen turns.
TEST_F(HeadlessRun, PaintingEveryFrameShowsWhatAWholePaintShows) {
    fs::create_directories(dir);
    std::vector<fs::path> shots[2];
    for (const bool painted : {false, true}) {
        const std::string mode = painted ? "painted" : "whole";
        const fs::path wide = dir / (mode + "-wide.png"), upright = dir / (mode + "-upright.png");
        std::ofstream(dir / (mode + ".txt"))
            << "wait 2\nscreenshot \"" << wide.string() << "\"\nresize 1080x2340\nwait 1.5\nscreenshot \""
            << upright.string() << "\"\n";
        ondrel::Options o;
        o.headless = true;
        o.paintEveryFrame = painted;
        o.seed = 3;
        o.now = engine::DateTime{2024, 5, 10, 21, 0, 0};
        o.scene = "MenuDeOpciones";
        o.dataDir = (dir / mode).string();
        o.script = (dir / (mode + ".txt")).string();
        ASSERT_EQ(ondrel::run(o), 0) << mode;
        shots[painted] = {wide, upright};
    }
    for (size_t i = 0; i < 2; ++i) {
        const std::vector<uint8_t> whole = rgbOf(shots[0][i]);
        ASSERT_FALSE(whole.empty()) << shots[0][i];
        EXPECT_TRUE(whole == rgbOf(shots[1][i])) << shots[1][i] << " differs from " << shots[0][i];
    }
}

}  // namespace
