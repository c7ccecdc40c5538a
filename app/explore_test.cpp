// The random player over every registered scene, developer scenes too: a
// few seeds at 1280x720 and one at an upright phone, each a run of the real
// `ondrel --explore`, as CI plays it; the second seed paints every frame as
// the window does (--paint-every-frame). The canvas scenes are played at the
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
#include "engine/storage/prefs_store.h"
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

struct Play {
    int seed;
    bool painted = false;  // every frame, as the window paints it
};

struct Case {
    std::string scene;
    int width, height;
    std::vector<Play> plays;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << " at " << c.width << "x" << c.height; }

std::vector<Case> cases() {
    engine::App app;
    registerAllScenes(app);
    std::vector<Case> out;
    for (const std::string& scene : app.sceneNames()) {
        const bool canvas = scene == "Autoestima_mandalas" || scene == "Autoestima_mandalas43";
        const std::vector<Play> wide{{1}, {2, true}};
        if (!canvas || MenuColoreaScrollControler::EscenaPorTamano(1280, 720) == scene)
            out.push_back({scene, 1280, 720, wide});
        if (canvas && MenuColoreaScrollControler::EscenaPorTamano(2048, 1536) == scene)
            out.push_back({scene, 2048, 1536, wide});
        if (!canvas || MenuColoreaScrollControler::EscenaPorTamano(1080, 2340) == scene)
            out.push_back({scene, 1080, 2340, {{3}}});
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
    for (const Play& play : c.plays) {
        const auto out = folder.path() / ("seed-" + std::to_string(play.seed) + ".txt");
        std::vector<std::string> args{"--explore", std::to_string(kEvents),
                                      "--scene",   c.scene,
                                      "--size",    std::to_string(c.width) + "x" + std::to_string(c.height),
                                      "--seed",    std::to_string(play.seed)};
        if (play.painted) args.push_back("--paint-every-frame");
        EXPECT_EQ(spawnProgram(ONDREL_BINARY, args, out), 0) << textOf(out);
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

// The command a shell runs, in `folder`: "cd FOLDER && COMMAND".
int inFolder(const std::filesystem::path& folder, const std::string& command, const std::filesystem::path& out) {
    return spawnProgram("/bin/sh", {"-c", "cd '" + folder.string() + "' && " + command}, out);
}

// A run on a child's history. The rows the folder holds at the start are
// the history's, not the run's: a run on a month of use passes from its
// first event. A fault the stored data shows (a name longer than any field
// takes, planted in the history) fails the run, and the command its record
// prints plays it again from a copy of the folder as it was (the run's own
// folder, changed by the run, is not used), painted as the run was.
TEST(ExploreHistory, ARunOnStoredDataChecksAgainstWhatTheFolderHeld) {
    namespace fs = std::filesystem;
    engine::TempFolder folder("explore-history");
    const fs::path history = folder.path() / "history", out = folder.path() / "out.txt";
    const std::string binary = ONDREL_BINARY, now = "--now 2024-05-28T16:00:00";
    ASSERT_EQ(spawnProgram(binary, {"--make-history", "month", "--data-dir", history.string()}, out), 0) << textOf(out);
    fs::copy(history, folder.path() / "run", fs::copy_options::recursive);
    const std::string run = binary + " --explore 12 --scene SubmenuResultados --seed 2 " + now + " --data-dir run";
    EXPECT_EQ(inFolder(folder.path(), run, out), 0) << textOf(out);

    {
        engine::PrefsStore planted(history / "prefs.db");
        planted.setString("Nombre", std::string(60, 'W'));
    }
    fs::copy(history, folder.path() / "planted", fs::copy_options::recursive);
    const std::string found = binary + " --explore 12 --scene PerfilResultados --seed 1 --paint-every-frame " + now +
                              " --data-dir planted";
    ASSERT_EQ(inFolder(folder.path(), found, out), 1) << textOf(out);
    const fs::path record = folder.path() / "explore-PerfilResultados-1280x720-1.txt";
    ASSERT_TRUE(fs::exists(folder.path() / "explore-PerfilResultados-1280x720-1.data" / "prefs.db"));
    fs::remove_all(folder.path() / "planted");
    std::ifstream in(record);
    std::string header, command;
    std::getline(in, header);
    std::getline(in, command);
    ASSERT_TRUE(command.starts_with("#   d=$(mktemp -d) && cp -a explore-PerfilResultados-1280x720-1.data/. \"$d\""))
        << command;
    command = command.substr(4);
    ASSERT_NE(command.find("ondrel --headless --paint-every-frame "), std::string::npos) << command;
    command.replace(command.find("ondrel --headless"), 6, binary);
    EXPECT_EQ(inFolder(folder.path(), command, out), 1) << textOf(out);
    EXPECT_NE(textOf(out).find("layout fault"), std::string::npos) << textOf(out);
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
