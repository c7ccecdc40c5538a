// The area's scripts, each run from its scene on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include <filesystem>
#include <ostream>
#include <string>

#include "activities/communication/communication_fixture.h"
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

constexpr const char* kEscuchar = "Comunicacion_EscucharInformacionPersonal";
constexpr const char* kConsejos = "Comunicacion_ConsejosParaResponderInfoPersonal";

void PrintTo(const Guion& g, std::ostream* os) { *os << g.archivo; }

class CommunicationScript : public CommunicationFixture, public ::testing::WithParamInterface<Guion> {};

TEST_P(CommunicationScript, RunsToItsEnd) {
    const Guion& g = GetParam();
    engine::Random::setGlobalSeed(static_cast<uint64_t>(g.semilla));
    h.clock().time = {2026, 3, 9, 10, 0, 0};
    h.load(g.escena);
    const auto file = std::filesystem::path(ONDREL_SOURCE_DIR) / "activities/communication/scripts" / g.archivo;
    const engine::script::Result r = h.runScript(file);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), g.terminaEn);
}

INSTANTIATE_TEST_SUITE_P(Scripts, CommunicationScript,
                         ::testing::Values(Guion{4, "SubmenuComunicacion", "entrevista.txt", "Resultados"},
                                           Guion{6, "Comunicacion_DesarrollandoFluidez", "desarrollando_fluidez.txt",
                                                 "Resultados"},
                                           Guion{5, "Comunicacion_UsoDePreguntas", "uso_de_preguntas.txt",
                                                 "Resultados"},
                                           Guion{3, kEscuchar, "escuchar_todo.txt", "Resultados"},
                                           Guion{3, kEscuchar, "escuchar_tres_mal.txt", "Resultados"},
                                           Guion{2, kConsejos, "consejos_todo.txt", "Resultados"},
                                           Guion{2, kConsejos, "consejos_uno_mal.txt", "Resultados"},
                                           Guion{3, kConsejos, "consejos_dos_mal.txt", "Resultados"},
                                           Guion{5, "SubmenuComunicacion", "intro_uso_de_preguntas.txt",
                                                 "Comunicacion_UsoDePreguntas"}),
                         [](const auto& info) {
                             std::string n = info.param.archivo;
                             n = n.substr(0, n.find('.'));
                             std::erase(n, '_');
                             return n;
                         });

}  // namespace
}  // namespace ondrel
