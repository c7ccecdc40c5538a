// The project's own scripts, run on the real scenes through the same
// runner as `ondrel --headless --script FILE`, and the command itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "app/runner.h"
#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/script/script_runner.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_folder.h"

#ifndef ONDREL_SOURCE_DIR
// Without a definition from the build, the scripts are looked for from the working directory, so
// the tests must then be started in the project's root.
#define ONDREL_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;
using engine::script::ParseError;
using engine::script::Result;
using engine::script::summaryLine;

fs::path projectScript(const char* name) { return fs::path(ONDREL_SOURCE_DIR) / "app" / "scripts" / name; }

// The temporary stream is closed at the end of the statement, so the whole text is in the file
// before a caller goes on to read it.
void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The hand-off and last card a fresh app starts with.
void freshHandOff() {
    // These are globals that outlive the scene, the app and the test. Without the reset, the score
    // and activity of one run would carry over into the next one in the same process.
    ondrel::handoff::puntos = 1000;
    ondrel::handoff::apartado = 3;
    ondrel::handoff::actividad = 2;
    ondrel::handoff::ultimaActividad = 0;
}

// Runs scripts on a harness inside the test, so that the app can still be examined after the last
// step. Only the core scenes are registered, and each test loads its starting scene before it
// calls runScript.
struct ScriptedRun : ::testing::Test {
    engine::Harness h;
    void SetUp() override {
        ondrel::registerCoreScenes(h.app());
        h.clock().time = {2024, 5, 10, 10, 0, 0};
        freshHandOff();
    }
    // Each call overwrites the same file, so a path from an earlier call then leads to the newer
    // text.
    fs::path scratch(const std::string& text) {
        const fs::path file = h.paths().data / "scratch.txt";
        writeFile(file, text);
        return file;
    }
};

TEST_F(ScriptedRun, ResultsContinueToTheSubmenuOnTheActivitysCard) {
    h.load("DevResultados");
    const Result r = h.runScript(projectScript("results_continue.txt"));
    EXPECT_TRUE(r.ok()) << summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuComunicacion");
    EXPECT_EQ(ondrel::SubmenuController::ultimaActividad, 3);
}

// The same steps drive the window (the tests' video driver gives it a plain
// framebuffer), which paints every frame they step that shows something new
// (an offscreen frame paints only what a step reads).
TEST_F(ScriptedRun, DriveTheWindowAsTheyDriveTheHeadlessFrame) {
    auto window = engine::Renderer::openWindow("Ondrel", 1280, 720, engine::RendererMode::Software);
    ASSERT_TRUE(window);
    engine::installRenderSystem(h.app(), *window);
    const fs::path shot = h.paths().data / "ventana.png";
    h.load("DevResultados");
    // The path is quoted in the script so that a space in it would not split it. The window is
    // passed on to the runner too, since this script takes a screenshot.
    const Result r = h.runScript(scratch("wait 1\ntap Puntos500\nwait-scene Resultados 2\nscreenshot \"" +
                                         shot.string() + "\"\nexpect rows calificacion_actividades 1\n"),
                                 window.get());
    EXPECT_TRUE(r.ok()) << summaryLine(r);
    // The screenshot alone would need a single painted frame. More than 10 shows that the frames
    // of the waits were painted as well.
    EXPECT_GT(window->paintedFrames(), 10u) << "the window paints the frames the steps run";
    EXPECT_GT(fs::file_size(shot), 0u);
}

TEST_F(ScriptedRun, ResultsPlayAgainLoadsTheActivityScene) {
    int loads = 0;
    // A small scene under the activity's name takes the place of a playable one and counts how
    // often it is built, so the test can tell one load from a repeated one.
    h.app().registerScene("Comunicacion_DesarrollandoFluidez", [&loads](engine::App& app) {
        ++loads;
        app.createObject("Actividad");
    });
    h.load("DevResultados");
    const Result r = h.runScript(projectScript("results_play_again.txt"));
    EXPECT_TRUE(r.ok()) << summaryLine(r);
    EXPECT_EQ(loads, 1);
}

TEST_F(ScriptedRun, WalksFromTheLogoToEverySubmenuAndBack) {
    h.load(std::string(ondrel::kFirstScene));
    const Result r = h.runScript(projectScript("walk.txt"));
    EXPECT_TRUE(r.ok()) << summaryLine(r);
    // A script without checks would also end well, so their number is compared too. Adding a check
    // to walk.txt or taking one out means changing this number.
    EXPECT_EQ(r.checks, 8);
    EXPECT_EQ(h.app().activeSceneName(), "MenuDeOpciones");
}

TEST_F(ScriptedRun, AFailingCheckOrAMissingObjectEndsTheRunAtItsLine) {
    const struct {
        const char* script;
        int line;
        const char* message;
    } cases[] = {
        {"wait-scene PantallaDeInicio 7\nexpect scene MenuDeOpciones\ntap Comenzar\n", 2,
         "expected scene \"MenuDeOpciones\", active is \"PantallaDeInicio\""},
        {"wait-scene PantallaDeInicio 7\nwait 0.6\n\ntap Empezar\ntap Comenzar\n", 4, "no object \"Empezar\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Each case gets its own harness instead of the fixture's, because a failed run leaves its
        // app on the scene where it stopped.
        engine::Harness run;
        ondrel::registerCoreScenes(run.app());
        run.clock().time = {2024, 5, 10, 10, 0, 0};
        run.load(std::string(ondrel::kFirstScene));
        const fs::path file = run.paths().data / "fails.txt";
        writeFile(file, c.script);
        const Result r = run.runScript(file);
        EXPECT_EQ(r.failedLine, c.line);
        EXPECT_EQ(r.message, c.message);
        // Both scripts end by tapping Comenzar, which leads away from this screen. Two more
        // seconds give such a tap time to show, had it been made.
        run.advance(2);
        EXPECT_EQ(run.app().activeSceneName(), "PantallaDeInicio") << "the tap after the failure never ran";
    }
}

TEST_F(ScriptedRun, AMalformedScriptIsRefusedBeforeAnyFrameRuns) {
    const struct {
        const char* script;
        int line;
        const char* message;
    } cases[] = {
        {"wait 1\ntap Comenzar\npulsa Comenzar\n", 3, "unknown step \"pulsa\""},
        {"wait 1\n# the text never ends\nexpect text Titulo \"Ondrel\n", 3, "unterminated text"},
    };
    h.load(std::string(ondrel::kFirstScene));
    // Read after the load, so that frames run by the load itself are not held against the scripts.
    const uint64_t frames = h.app().time().frameCount;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            h.runScript(scratch(c.script));
            ADD_FAILURE() << "ran a malformed script";
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(h.app().time().frameCount, frames);
}

// ---- the command -----------------------------------------------------------

struct ScriptCommand : ::testing::Test {
    // Must stay above data, whose initial value is built from this folder's path: members are
    // initialised in the order they are declared.
    engine::TempFolder dir{"script-command"};
    fs::path data = dir.path() / "data";
    std::string out;

    void SetUp() override { freshHandOff(); }

    int run(const fs::path& script, const std::string& scene) {
        ondrel::Options o;
        o.scene = scene;
        return run(script, o);
    }
    // A run on a fresh data folder, with the flags in `o`.
    int run(const fs::path& script, ondrel::Options o) {
        // Each run starts without saved data from the one before. Anything a test wants to keep
        // from the data folder has to be read before its next run. The options are a copy, so the
        // caller can use its own again unchanged.
        fs::remove_all(data);
        o.headless = true;
        o.script = script.string();
        o.dataDir = data.string();
        ::testing::internal::CaptureStdout();
        // Only what this call prints is captured, and it replaces the previous contents of out.
        const int code = ondrel::run(o);
        out = ::testing::internal::GetCapturedStdout();
        return code;
    }
    fs::path scratch(const std::string& text) {
        const fs::path file = dir.path() / "scratch.txt";
        writeFile(file, text);
        return file;
    }
    // Drops the newlines at the end first, as the text after them would be empty: "a\nb\n" gives
    // "b".
    std::string lastLine() const {
        std::string text = out;
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text.substr(text.rfind('\n') + 1);  // npos + 1 is 0
    }
};

TEST_F(ScriptCommand, RunsTheAppToTheEndOfTheScriptAndPrintsTheSummary) {
    const fs::path script = scratch(
        "wait 1\n"
        "tap Puntos500\n"
        "wait-scene Resultados 2\n"
        "expect scene Resultados\n"
        "expect rows calificacion_actividades 1\n");
    ASSERT_EQ(run(script, "DevResultados"), 0) << out;
    // All five lines count as steps, but only the two expect lines count as checks.
    EXPECT_EQ(lastLine(), "script: 5 steps, 2 checks passed");
    // Log lines came out on stdout as they were written, before the summary.
    const size_t logged = out.find("comunicacion_desarrollando_maxScore: 0\n");
    ASSERT_NE(logged, std::string::npos) << out;
    EXPECT_LT(logged, out.find("script: "));
}

TEST_F(ScriptCommand, AFailingStepExitsWithOneAndItsLine) {
    // A step that fails during the run gives 1; a script refused before the run gives 2, as in the
    // next test.
    EXPECT_EQ(run(scratch("wait 0.1\nexpect scene Resultados\n"), "DevResultados"), 1);
    EXPECT_EQ(lastLine(), "script: line 2: expected scene \"Resultados\", active is \"DevResultados\"");
}

TEST_F(ScriptCommand, AMalformedScriptExitsWithTwoBeforeTheRunStarts) {
    EXPECT_EQ(run(scratch("wait 0.1\n\nespera 2\n"), "DevResultados"), 2);
    EXPECT_EQ(out, "script: line 3: unknown step \"espera\"\n");
    EXPECT_FALSE(fs::exists(data)) << "no folder, no window, no frame";
    EXPECT_EQ(run(dir.path() / "none.txt", "DevResultados"), 2);
    EXPECT_EQ(lastLine(), "script: cannot read " + (dir.path() / "none.txt").string() + ": No such file or directory");
}

TEST_F(ScriptCommand, AFolderOrAScriptWithoutStepsIsRefusedAndAByteOrderMarkIsSkipped) {
    EXPECT_EQ(run(dir.path(), "DevResultados"), 2);
    EXPECT_EQ(lastLine(), "script: " + dir.path().string() + " is a folder, not a script");
    const fs::path script = dir.path() / "script.txt";
    // The first two texts hold no step at all. In the third, the w after \xBF is not a hex digit,
    // so the escape ends there and the mark stands right before the first step. The last starts
    // with a valid step and still gives 2, not 1: the wait that is too long is found before
    // anything runs.
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {"", 2},
        {"# nothing to do\n\n", 2},
        {"\xEF\xBB\xBFwait 0.1\n", 0},
        {"wait 0.1\nwait 86401\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(script, c.text);
        EXPECT_EQ(run(script, "DevResultados"), c.code) << out;
    }
}

// Anything but a regular file is refused with one line and 2, never read
// without end nor waited on: a FIFO, a link to one, a device node of our own
// making (never one under /dev) and a file larger than any script.
TEST_F(ScriptCommand, ASpecialOrHugeFileIsRefusedAsAScript) {
    const fs::path fifo = dir.path() / "fifo", link = dir.path() / "link.txt", zero = dir.path() / "zero",
                   huge = dir.path() / "huge.txt";
    // Nobody ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, link);
    {
        // This stream hides the fixture's out inside the block. Leaving the block closes it, so
        // the file has its full size before the command sees it.
        std::ofstream out(huge, std::ios::binary);
        // Each line has 9 bytes, so 500,000 of them make 4,500,000, above the 4,194,304 of 4 MiB.
        // Every line is a valid step, which leaves the size as the only reason to refuse the file.
        for (int i = 0; i < 500'000; ++i) out << "wait 0.1\n";  // past 4 MiB
    }
    struct Case {
        fs::path file;
        const char* why;
    };
    std::vector<Case> cases = {
        {fifo, "a FIFO, not a regular file"}, {link, "a FIFO, not a regular file"}, {huge, "larger than 4 MiB"}};
    // Device 1, 5 is the zero device on Linux, which gives bytes without end. Making a node needs
    // privileges, so where mknod fails the case is left out and the others still run.
    if (::mknod(zero.c_str(), S_IFCHR | 0600, ::makedev(1, 5)) == 0)
        cases.push_back({zero, "a device, not a regular file"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        EXPECT_EQ(run(c.file, "DevResultados"), 2);
        // For the link, the message names the link's own path but gives the reason found at its
        // target.
        EXPECT_EQ(out, "script: cannot read " + c.file.string() + ": " + c.why + "\n");
    }
    // lstat looks at the link itself where stat would follow it. Both entries must still be what
    // they were: a refusal neither removes nor replaces them.
    struct stat st {};
    EXPECT_TRUE(::lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_TRUE(::lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
}

// The menu scripts check colours by the hour: each passes at its own hour
// and the morning one fails on the night sky.
TEST_F(ScriptCommand, TheMenuScriptsPassAtTheHourOfTheirClock) {
    const struct {
        const char* script;
        engine::DateTime now;
        const char* last;
    } cases[] = {
        {"menu_morning.txt", {2024, 5, 10, 8, 0, 0}, "script: 30 steps, 11 checks passed"},
        {"menu_night.txt", {2024, 5, 10, 21, 0, 0}, "script: 5 steps, 4 checks passed"},
        {"menu_morning.txt", {2024, 5, 10, 21, 0, 0}, "script: line 7: \"CieloDia\" is not drawn (inactive)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ondrel::Options o;
        o.scene = "MenuDeOpciones";
        o.now = c.now;
        // The exit code is not compared, because the third case is meant to fail; the last line
        // tells a pass from a failure in every case.
        run(projectScript(c.script), o);
        EXPECT_EQ(lastLine(), c.last) << out;
    }
}

// Clouds drift from seeded generators: the same seed gives the same log and
// the same pictures, another seed other pictures.
TEST_F(ScriptCommand, ASeededScriptRepeatsItsLogAndItsScreenshotsExactly) {
    // Lies beside the data folder, not in it, so that clearing the data does not touch it. The
    // path is the same for each run, which keeps it from making the logs differ.
    const fs::path shot = dir.path() / "menu.png";
    const fs::path script = scratch(
        "wait 3\n"
        "screenshot \"" +
        shot.string() +
        "\"\n"
        "tap Comunicacion/BotonIcono\n"
        "wait 1\n"
        "expect text-contains Comunicacion/Texto \"Comunicaci\"\n");
    auto runWith = [&](uint64_t seed) {
        engine::Texture::clearCache();  // as in a new process: missing pictures are logged again
        ondrel::Options o;
        o.scene = "MenuDeOpciones";
        o.seed = seed;
        o.now = engine::DateTime{2024, 5, 10, 8, 0, 0};
        EXPECT_EQ(run(script, o), 0) << out;
        // The next run writes to the same file, so its bytes are read now and returned together
        // with that run's output.
        std::ifstream in(shot, std::ios::binary);
        return std::make_pair(out, std::string(std::istreambuf_iterator<char>(in), {}));
    };
    const auto first = runWith(7);
    const auto second = runWith(7);
    const auto other = runWith(8);
    // Two pictures that could not be read would both be empty and so compare equal.
    ASSERT_FALSE(first.second.empty());
    EXPECT_EQ(first.first, second.first);
    // Compared as a plain condition, because EXPECT_EQ would print the bytes of both pictures on a
    // difference.
    EXPECT_TRUE(first.second == second.second) << "the same seed, other pixels";
    EXPECT_FALSE(first.second == other.second) << "the seed does not reach the clouds";
}

// A file that cannot be opened gives an empty string, just as an empty file does, so a caller that
// needs the contents has to check for that.
std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// From the logo screen through the activities to every report page. The
// same run stopped before the report pages leaves prefs.db byte for byte
// as the whole run does: the report pages write no preference.
TEST_F(ScriptCommand, FromTheLogoThroughTheActivitiesToEveryReportPage) {
    const fs::path whole = fs::path(ONDREL_SOURCE_DIR) / "reports" / "scripts" / "recorrido_completo.txt";
    const std::string text = fileBytes(whole);
    // This comment inside the script marks where to cut it. If its wording changes there, it must
    // change here too, or the test stops at the next line.
    const size_t reports = text.find("# ---- the report pages");
    ASSERT_NE(reports, std::string::npos);
    ondrel::Options o;
    o.now = engine::DateTime{2020, 3, 5, 16, 7, 9};
    o.seed = 7;
    // Runs a copy of the part before the marker. Line numbers in a failure message still match the
    // whole script, since the cut is made at its end.
    ASSERT_EQ(run(scratch(text.substr(0, reports)), o), 0) << lastLine();
    // Has to be read here, because the second run begins by deleting the data folder.
    const std::string before = fileBytes(data / "prefs.db");
    ASSERT_FALSE(before.empty());
    // SetUp did this only for the first run, which has since changed the hand-off. Both runs must
    // start alike for their preferences to be comparable.
    freshHandOff();
    ASSERT_EQ(run(whole, o), 0) << lastLine();
    EXPECT_TRUE(fileBytes(data / "prefs.db") == before) << "a report page wrote a preference";
}

TEST(ScriptOption, RunsHeadlessOrInTheWindowAndExcludesAFrameCount) {
    const struct {
        std::vector<const char*> args;
        bool accepted;
    } cases[] = {
        {{"ondrel", "--headless", "--script", "walk.txt"}, true},
        {{"ondrel", "--script", "walk.txt"}, true},
        {{"ondrel", "--headless", "--frames", "10", "--script", "walk.txt"}, false},
    };
    for (const auto& c : cases) {
        ondrel::Options o;
        std::vector<char*> argv;
        // parseOptions takes argv as main does, with pointers to non-const characters. These point
        // to string literals, which must not be written to.
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const auto code = ondrel::parseOptions(static_cast<int>(argv.size()), argv.data(), o);
        ::testing::internal::GetCapturedStdout();
        ::testing::internal::GetCapturedStderr();
        // An empty result means the options were accepted and the program goes on; a value means
        // that it should end there.
        EXPECT_EQ(!code.has_value(), c.accepted) << c.args.size();
        if (c.accepted) {
            EXPECT_EQ(o.script, "walk.txt");
        }
    }
}

}  // namespace
