// The area's scripts, each run from its first screen on a fresh data folder through
// the same runner as `ondrel --headless --seed N --script FILE`.
#include <filesystem>
#include <ostream>
#include <string>

#include "activities/selfesteem/habla_contigo/scroll_habla_contigo.h"
#include "activities/selfesteem/selfesteem_fixture.h"
#include "core/data/profile_keys.h"
#include "engine/storage/prefs_store.h"
#include "engine/script/script_runner.h"

#ifndef ONDREL_SOURCE_DIR
// Without the build's definition, the scripts are found only when the test runs from the source
// root.
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

struct Guion {
    int semilla;
    const char* escena;
    const char* archivo;
    const char* genero = nullptr;  // the profile's Genero on the data folder, when set
};

// GoogleTest finds this by argument-dependent lookup and shows the script's path in place of the
// struct's raw bytes.
void PrintTo(const Guion& g, std::ostream* os) { *os << g.archivo; }

class SelfEsteemScript : public SelfEsteemFixture, public ::testing::WithParamInterface<Guion> {};

TEST_P(SelfEsteemScript, RunsToTheResults) {
    const Guion& g = GetParam();
    // Seed, clock and profile must be in place before the load, because a scene may draw its
    // random order and read the profile as it starts.
    engine::Random::setGlobalSeed(static_cast<uint64_t>(g.semilla));
    h.clock().time = {2026, 3, 9, 10, 0, 0};
    // A null genero leaves the preference as the data folder has it; the habla_contigo_mujer case
    // stores "Mujer".
    if (g.genero) engine::PrefsStore::current().setString(std::string(profile_keys::kGenero), g.genero);
    h.load(g.escena);
    const auto file = std::filesystem::path(ONDREL_SOURCE_DIR) / "activities/selfesteem" / g.archivo;
    const engine::script::Result r = h.runScript(file);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    // A script can succeed and still stop elsewhere, so the end screen is checked apart from the
    // script's own result.
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
}

// Cases that start at SubmenuAutoestima also cover the way into the activity; the others load the
// activity itself.
INSTANTIATE_TEST_SUITE_P(Scripts, SelfEsteemScript,
                         ::testing::Values(Guion{3, "SubmenuAutoestima", "quiz/scripts/palabras_todo.txt"},
                                           Guion{3, "Autoestima_Palabras", "quiz/scripts/palabras_una_mal.txt"},
                                           Guion{3, "SubmenuAutoestima", "quiz/scripts/conociendo_todo.txt"},
                                           Guion{3, "Autoestima_Conociendo", "quiz/scripts/conociendo_dos_mal.txt"},
                                           Guion{3, "SubmenuAutoestima", "como_esta/scripts/como_esta_todo.txt"},
                                           Guion{3, "Autoestima_YComoEstaTuAutoestima", "como_esta/scripts/como_esta_siete.txt"},
                                           Guion{3, "SubmenuAutoestima", "detective/scripts/detective_todo.txt"},
                                           Guion{3, "Autoestima_Detective", "detective/scripts/detective_segundo_intento.txt"},
                                           Guion{3, "SubmenuAutoestima", "habla_contigo/scripts/habla_contigo_mujer.txt", "Mujer"}),
                         [](const auto& info) {
                             // Test names allow no slashes or dots and must be unique:
                             // "quiz/scripts/palabras_una_mal.txt" becomes "palabrasunamal". Two
                             // scripts with the same file name in different folders would clash.
                             std::string n = std::filesystem::path(info.param.archivo).stem().string();
                             std::erase(n, '_');
                             return n;
                         });

}  // namespace
}  // namespace ondrel
