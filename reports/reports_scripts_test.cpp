// The report scripts, each run on a fresh data folder through the same
// runner as `ondrel --headless --now ... --script FILE`.
#include <filesystem>
#include <string>

#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "diary/diary_scenes.h"
#include "engine/script/script_runner.h"
#include "reports/report_fixture.h"

#ifndef ONDREL_SOURCE_DIR
// Without a definition from the build, the script paths resolve against the working directory.
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

namespace fs = std::filesystem;

fs::path source(const std::string& path) { return fs::path(ONDREL_SOURCE_DIR) / path; }

// The constructor adds the core scenes on top of the fixture, so every test here can load them by
// name; a test that needs diary scenes registers those itself.
struct ReportScript : ReportFixture {
    ReportScript() { registerCoreScenes(h.app()); }

    // From the developer screen with the hand-off a fresh app starts with.
    void fromDevResultados() {
        // Both values are set before the load, so the scene starts with area 3, activity 2
        // whatever an earlier test left behind.
        handoff::apartado = 3;
        handoff::actividad = 2;
        h.load("DevResultados");
    }
    void run(const std::string& script) {
        // A failed script is reported with its summary line but does not stop the test, so the
        // check of the final scene still runs and shows where the script ended up.
        const engine::script::Result r = h.runScript(source("reports/scripts/" + script));
        EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    }
};

TEST_F(ReportScript, ContactoVisualFromTheHandOffToItsHistory) {
    fromDevResultados();
    run("historial_contacto.txt");
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuResultadosHabilidadesSociales");
}

TEST_F(ReportScript, YoSoyFromTheHandOffToItsUngradedHistory) {
    fromDevResultados();
    run("historial_yo_soy.txt");
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuResultadosAutoestima");
}

TEST_F(ReportScript, GeneralResultsAfterOneRun) {
    fromDevResultados();
    run("resultados_generales.txt");
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuResultados");
}

TEST_F(ReportScript, DiaryResultsMenuAfterTwoEntries) {
    registerDiaryScenes(h.app());
    h.load("MenuDeOpciones");
    const engine::script::Result entries = h.runScript(source("app/scripts/diario_entrada.txt"));
    // The results script relies on the entries this one writes, so a failure here ends the test at
    // once.
    ASSERT_TRUE(entries.ok()) << engine::script::summaryLine(entries);
    h.load("SubmenuResultados");
    run("diario_resultados.txt");
    EXPECT_EQ(h.app().activeSceneName(), "DiarioDeEmociones_Pastel");
}

TEST_F(ReportScript, ProfileSheetOfAGirlNamedAna) {
    // The profile has to be stored before the script runs, since the sheet is checked against it.
    storeAnasProfile();
    h.load("SubmenuResultados");
    run("perfil.txt");
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuResultados");
}

}  // namespace
}  // namespace ondrel
