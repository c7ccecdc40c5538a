// The area's scripts, each run from its scene on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include <filesystem>
#include <ostream>
#include <string>

#include "activities/recognition/recognition_fixture.h"
#include "engine/script/script_runner.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

struct Guion {
    int semilla;
    const char* escena;
    const char* archivo;
    const char* terminaEn;
};

void PrintTo(const Guion& g, std::ostream* os) { *os << g.archivo; }

class RecognitionScript : public RecognitionFixture, public ::testing::WithParamInterface<Guion> {};

TEST_P(RecognitionScript, RunsToItsEnd) {
    const Guion& g = GetParam();
    engine::Random::setGlobalSeed(static_cast<uint64_t>(g.semilla));
    h.clock().time = {2026, 3, 9, 10, 0, 0};
    h.load(g.escena);
    const auto file = std::filesystem::path(ONDREL_SOURCE_DIR) / "activities/recognition/scripts" / g.archivo;
    const engine::script::Result r = h.runScript(file);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), g.terminaEn);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RecognitionScript,
                         ::testing::Values(Guion{7, "Reconocimiento_YoSiento", "yo_siento.txt", "Resultados"},
                                           Guion{7, "Reconocimiento_YoSiento", "yo_siento_salir.txt",
                                                 "SubmenuReconocimiento"},
                                           Guion{5, "SubmenuReconocimiento", "intro_expresiones.txt",
                                                 "Reconocimiento_Expresiones"},
                                           Guion{3, "Reconocimiento_ReconozcoTusEmociones", "reconozco_todo.txt",
                                                 "Resultados"},
                                           Guion{4, "Reconocimiento_ReconozcoTusEmociones", "reconozco_diez.txt",
                                                 "Resultados"},
                                           Guion{3, "Reconocimiento_Expresiones", "expresiones_todo.txt", "Resultados"},
                                           Guion{4, "Reconocimiento_Expresiones", "expresiones_seis.txt", "Resultados"},
                                           Guion{2, "Reconocimiento_Torre_de_emociones", "torre.txt", "Resultados"},
                                           Guion{3, "Reconocimiento_PosturaCorporal", "posturas_todo.txt", "Resultados"},
                                           Guion{4, "Reconocimiento_PosturaCorporal", "posturas_dieciocho.txt",
                                                 "Resultados"}),
                         [](const auto& info) {
                             std::string n = info.param.archivo;
                             n = n.substr(0, n.find('.'));
                             std::erase(n, '_');
                             return n;
                         });

}  // namespace
}  // namespace ondrel
