// The area's scripts, each run from its scene on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include <filesystem>
#include <ostream>
#include <string>

#include "activities/social/social_fixture.h"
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

class SocialScript : public SocialFixture, public ::testing::WithParamInterface<Guion> {};

TEST_P(SocialScript, RunsToItsEnd) {
    const Guion& g = GetParam();
    engine::Random::setGlobalSeed(static_cast<uint64_t>(g.semilla));
    h.load(g.escena);
    const auto file = std::filesystem::path(ONDREL_SOURCE_DIR) / "activities/social/scripts" / g.archivo;
    const engine::script::Result r = h.runScript(file);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), g.terminaEn);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SocialScript,
    ::testing::Values(Guion{3, "HabilidadesSociales_BuenosDias", "buenos_dias_todo.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_BuenosDias", "buenos_dias_cinco.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_PautasSociales", "pautas_todo.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_PautasSociales", "pautas_siete.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_Distancia", "distancia_todo.txt", "Resultados"},
                      Guion{3, "HabilidadesSociales_Distancia", "distancia_una.txt", "Resultados"}),
    [](const auto& info) {
        std::string n = info.param.archivo;
        n = n.substr(0, n.find('.'));
        std::erase(n, '_');
        return n;
    });

}  // namespace
}  // namespace ondrel
