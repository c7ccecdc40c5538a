// The diary's scripted session, run as `ondrel --headless --now ... --script`.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/options.h"
#include "app/runner.h"
#include "diary/diario_data_service.h"
#include "engine/storage/paths.h"
#include "engine/testing/temp_folder.h"

namespace ondrel {
namespace {

namespace fs = std::filesystem;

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

    const engine::Paths before = engine::Paths::current();
    engine::Paths p = before;
    p.data = o.dataDir;
    engine::Paths::set(p);
    const auto rows = Diario_DataService("OndrelDB.db").GetTabla();
    engine::Paths::set(before);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Emocion, "Alegre");
    EXPECT_EQ(rows[0].Pregunta1, "Ganas de abrazar~Mucha emoción~Me dan ganas de bailar");
    EXPECT_EQ(rows[1].Emocion, "Triste");
    EXPECT_EQ(rows[1].Fecha.substr(0, 10), "05/03/2020");
}

}  // namespace
}  // namespace ondrel
