// The random player over every registered scene, developer scenes too: a
// few seeds at 1280x720 and one at an upright phone, each a run of the real
// `ondrel --explore`, as CI plays it. The canvas scenes are played at the
// shapes the chooser sends them. A failure shows the run's output: the
// seed, the check that broke and the script that plays it again.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "app/scenes.h"
#include "app/spawn.h"
#include "engine/core/app.h"
#include "engine/testing/temp_folder.h"

#ifndef ONDREL_BINARY
#define ONDREL_BINARY "ondrel"
#endif
#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

constexpr int kEvents = 25;

struct Case {
    std::string scene;
    int width, height;
    std::vector<int> seeds;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << " at " << c.width << "x" << c.height; }

std::vector<Case> cases() {
    engine::App app;
    registerAllScenes(app);
    std::vector<Case> out;
    for (const std::string& scene : app.sceneNames()) {
        const bool canvas = scene == "Autoestima_mandalas" || scene == "Autoestima_mandalas43";
        if (!canvas || MenuColoreaScrollControler::EscenaPorTamano(1280, 720) == scene)
            out.push_back({scene, 1280, 720, {1, 2}});
        if (canvas && MenuColoreaScrollControler::EscenaPorTamano(2048, 1536) == scene)
            out.push_back({scene, 2048, 1536, {1, 2}});
        if (!canvas || MenuColoreaScrollControler::EscenaPorTamano(1080, 2340) == scene)
            out.push_back({scene, 1080, 2340, {3}});
    }
    return out;
}

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Explore : public ::testing::TestWithParam<Case> {};

TEST_P(Explore, EveryCheckHoldsAfterEveryEvent) {
    const Case& c = GetParam();
    engine::TempFolder folder("explore");
    for (int seed : c.seeds) {
        const auto out = folder.path() / ("seed-" + std::to_string(seed) + ".txt");
        const int code = spawnProgram(
            ONDREL_BINARY,
            {"--explore", std::to_string(kEvents), "--scene", c.scene, "--size",
             std::to_string(c.width) + "x" + std::to_string(c.height), "--seed", std::to_string(seed)},
            out);
        EXPECT_EQ(code, 0) << textOf(out);
    }
}

// The first event is drawn from the first painted frame: fluency's answer
// field, there in the scene as loaded and hidden by the screen's start, is
// not picked to type into (seed 4 types first).
TEST(ExploreStart, TheFirstEventIsDrawnFromThePaintedScreen) {
    engine::TempFolder folder("explore-start");
    const auto out = folder.path() / "out.txt";
    const int code = spawnProgram(
        ONDREL_BINARY,
        {"--explore", "3", "--scene", "Comunicacion_DesarrollandoFluidez", "--size", "1280x720", "--seed", "4"}, out);
    EXPECT_EQ(code, 0) << textOf(out);
}

// The leave dialog open over the interview, the screen turned from upright
// to wide: the answer field is laid out again under another parent, and
// stays the same field with the same text behind the dialog (seed 1 turns
// at its third event).
TEST(ExploreDialog, ATurnOfTheScreenChangesNothingBehindTheDialog) {
    engine::TempFolder folder("explore-turn");
    const auto out = folder.path() / "out.txt";
    const int code = spawnProgram(
        ONDREL_BINARY, {"--explore", "3", "--scene", "Comunicacion_Entrevista", "--size", "1080x2340", "--seed", "1"},
        out);
    EXPECT_EQ(code, 0) << textOf(out);
}

// A run the player found a fault in, kept as a script: its header line
// "ondrel --headless --scene ... --script FILE" plays it again, and its last
// check must hold.
TEST(ExploreKeptRuns, PlayAgainAndPass) {
    namespace fs = std::filesystem;
    engine::TempFolder folder("kept");
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(ONDREL_SOURCE_DIR) / "app" / "scripts" / "explore")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path());
        std::vector<std::string> args;
        for (std::string line; std::getline(in, line) && line.starts_with("#");)
            if (const size_t at = line.find("ondrel --headless "); at != std::string::npos) {
                std::istringstream words(line.substr(at + 7, line.find(" --data-dir") - at - 7));
                for (std::string w; words >> w;) args.push_back(w);
            }
        ASSERT_FALSE(args.empty()) << "no command line in its header";
        const fs::path data = folder.path() / std::to_string(kept++);
        args.insert(args.end(), {"--data-dir", (data / "data").string(), "--gallery-dir", (data / "gallery").string(),
                                 "--script", entry.path().string()});
        const int code = spawnProgram(ONDREL_BINARY, args, data.string() + ".out");
        std::ifstream out(data.string() + ".out");
        std::stringstream text;
        text << out.rdbuf();
        EXPECT_EQ(code, 0) << text.str();
    }
    EXPECT_GT(kept, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Explore, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string n = info.param.scene + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

}  // namespace
}  // namespace ondrel
