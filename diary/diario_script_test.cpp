// The diary's scripted session, run as `ondrel --headless --now ... --script`.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/options.h"
#include "app/runner.h"
#include "charts/series_data.h"
#include "core/data/diario_data_service.h"
#include "diary/diario_grafica_lineas_script.h"
#include "diary/diario_grafica_pie_script.h"
#include "diary/diary_scenes.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_folder.h"

namespace ondrel {
namespace {

namespace fs = std::filesystem;

// Plays a scripted session through run(), then reads the database it left from a separate harness,
// so the stored rows and both charts are checked against the same session.
TEST(DiarioScript, TwoEntriesFromTheMainMenuStoreTwoRows) {
    engine::TempFolder dir("diario-script");
    Options o;
    o.headless = true;
    o.scene = "MenuDeOpciones";
    o.now = engine::DateTime{2020, 3, 5, 16, 7, 9};
    o.dataDir = (dir.path() / "data").string();
    o.script = (fs::path(ONDREL_SOURCE_DIR) / "app" / "scripts" / "diario_entrada.txt").string();
    ::testing::internal::CaptureStdout();
    const int code = run(o);
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;

    // The charts read the same rows.
    engine::Harness h;
    // The run kept its database in its own folder and the harness has another, so the file is
    // copied there before the service and the chart scenes open it.
    fs::copy_file(fs::path(o.dataDir) / "OndrelDB.db", h.paths().data / "OndrelDB.db");
    const auto rows = Diario_DataService("OndrelDB.db").GetTabla();
    registerDiaryScenes(h.app());
    // Less than an hour after the session and in the same month, so the month charts cover its
    // entries.
    h.clock().time = {2020, 3, 5, 17, 0, 0};
    h.load("DiarioDeEmociones_Pastel");
    h.step();
    const auto& pie = *h.obj("DiarioGraficaPie").getComponent<DiarioGraficaPieScript>()->graficaData;
    EXPECT_EQ(pie.series[0].name, "Alegría: 1 (50.0%)");
    EXPECT_EQ(pie.series[3].name, "Tristeza: 1 (50.0%)");
    h.load("DiarioDeEmociones_Lineas");
    h.step();
    const auto& line = *h.obj("DiarioGraficaLineas").getComponent<DiarioGraficaLineasScript>()->graficaData;
    // Both entries fall on 5 March, so the line chart has the single day category 5.
    EXPECT_EQ(std::vector<std::string>(line.categories.begin(), line.categories.end()), std::vector<std::string>{"5"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Emocion, "Alegre");
    // Several answers to one question share a column, joined by ~.
    EXPECT_EQ(rows[0].Pregunta1, "Ganas de abrazar~Mucha emoción~Me dan ganas de bailar");
    EXPECT_EQ(rows[1].Emocion, "Triste");
    // The day comes first: the session's DateTime{2020, 3, 5} is stored as 05/03/2020.
    EXPECT_EQ(rows[1].Fecha.substr(0, 10), "05/03/2020");
}

}  // namespace
}  // namespace ondrel
