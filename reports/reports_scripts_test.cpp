// The report scripts, each run on a fresh data folder through the same
// runner as `ondrel --headless --now ... --script FILE`.
#include <filesystem>

#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "engine/script/script_runner.h"
#include "reports/report_fixture.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

using ReportScript = ReportFixture;

TEST_F(ReportScript, ContactoVisualFromTheHandOffToItsHistory) {
    registerCoreScenes(h.app());
    ResultadosController::apartado = 3;
    ResultadosController::actividad = 2;
    h.load("DevResultados");
    const auto file = std::filesystem::path(ONDREL_SOURCE_DIR) / "reports/scripts/historial_contacto.txt";
    const engine::script::Result r = h.runScript(file);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuResultadosHabilidadesSociales");
}

}  // namespace
}  // namespace ondrel
