// The area's scripts, each run from its scene on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include <filesystem>
#include <ostream>
#include <string>

#include "activities/literal/literal_fixture.h"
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

class LiteralScript : public LiteralFixture, public ::testing::WithParamInterface<Guion> {};

TEST_P(LiteralScript, RunsToItsEnd) {
    const Guion& g = GetParam();
    engine::Random::setGlobalSeed(static_cast<uint64_t>(g.semilla));
    h.clock().time = {2026, 3, 9, 10, 0, 0};
    h.load(g.escena);
    const auto file = std::filesystem::path(ONDREL_SOURCE_DIR) / "activities/literal/scripts" / g.archivo;
    const engine::script::Result r = h.runScript(file);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), g.terminaEn);
}

INSTANTIATE_TEST_SUITE_P(Scripts, LiteralScript,
                         ::testing::Values(Guion{3, "Literalidad_EncuentraElEjemplo", "encuentra_todo.txt", "Resultados"},
                                           Guion{4, "Literalidad_EncuentraElEjemplo", "encuentra_diez.txt", "Resultados"},
                                           Guion{3, "Literalidad_EncuentraElEjemplo", "encuentra_salir.txt",
                                                 "SubmenuLiteralidad"},
                                           Guion{3, "Literalidad_EntendiendoRefranes", "refranes_todo.txt", "Resultados"},
                                           Guion{5, "Literalidad_EntendiendoRefranes", "refranes_tres.txt", "Resultados"},
                                           Guion{3, "Literalidad_EntendiendoRefranes", "refranes_salir.txt",
                                                 "SubmenuLiteralidad"},
                                           Guion{3, "Literalidad_CompletaLasExpresiones", "completa_todo.txt", "Resultados"},
                                           Guion{4, "Literalidad_CompletaLasExpresiones", "completa_nueve.txt", "Resultados"},
                                           Guion{3, "Literalidad_CompletaLasExpresiones", "completa_salir.txt",
                                                 "SubmenuLiteralidad"}),
                         [](const auto& info) {
                             std::string n = info.param.archivo;
                             n = n.substr(0, n.find('.'));
                             std::erase(n, '_');
                             return n;
                         });

}  // namespace
}  // namespace ondrel
