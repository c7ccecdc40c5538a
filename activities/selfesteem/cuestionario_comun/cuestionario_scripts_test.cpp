// The questionnaires' scripts, each run from its first screen on a fresh data
// folder through the same runner as `ondrel --headless --seed N --script
// FILE`. Before a leaving script the answer keys hold other values, and
// they must still hold them after it.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "activities/selfesteem/dev/dev_habilidades_fixture.h"
#include "engine/script/script_runner.h"
#include "engine/storage/prefs_store.h"

#ifndef ONDREL_SOURCE_DIR
// Without a definition from the build, the scripts are looked up from the working directory, which
// must then be the source root.
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

// One run: the seed, the scene it starts in, the script's path below activities/selfesteem and the
// scene it has to end in. Runs that end in "Resultados" leave `claves` empty and `claveTexto`
// null, since finishing may change the answers; the others name what must survive.
struct Guion {
    int semilla;
    const char* escena;
    const char* archivo;
    const char* terminaEn;
    std::vector<const char*> claves;  // written before a leaving script, checked after
    const char* claveTexto;
};

// GoogleTest finds this by overload and shows the script's path in its messages instead of the raw
// bytes of the struct.
void PrintTo(const Guion& g, std::ostream* os) { *os << g.archivo; }

// The fixture is not itself parameterised, so WithParamInterface adds GetParam to it.
class CuestionarioScript : public DevHabilidadesFixture, public ::testing::WithParamInterface<Guion> {};

TEST_P(CuestionarioScript, RunsToItsEnd) {
    const Guion& g = GetParam();
    // The seed and the stored answers are set before the scene loads, so that anything the scene
    // draws or reads while it is built already depends on them.
    engine::Random::setGlobalSeed(static_cast<uint64_t>(g.semilla));
    auto& prefs = engine::PrefsStore::current();
    for (const char* k : g.claves) prefs.setInt(k, 1);
    if (g.claveTexto) {
        prefs.setString(g.claveTexto, "antes");
    }
    h.load(g.escena);
    const auto file = std::filesystem::path(ONDREL_SOURCE_DIR) / "activities/selfesteem" / g.archivo;
    const engine::script::Result r = h.runScript(file);
    // The runner's summary goes into the failure message, as the check alone would not tell what
    // went wrong in the script.
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), g.terminaEn);
    // The fallback -1 differs from the written 1, so a key that was deleted fails just like one
    // that was overwritten.
    for (const char* k : g.claves) EXPECT_EQ(prefs.getInt(k, -1), 1) << k;
    if (g.claveTexto) {
        EXPECT_EQ(prefs.getString(g.claveTexto), "antes");
    }
}

const std::vector<const char*> kGusta{"HablarDeTemaFavorito", "HacerDibujos", "ComerMucho", "Correr",
                                      "HacerEjercicio",       "Leer",         "Caminar"};
const std::vector<const char*> kDificil{"Escribir",        "MirarALosOjos",    "EntenderLoQueOtrosDicen",
                                        "SeguirLasReglas", "JugarEnEquipo",    "HacerAmigos",
                                        "HacerDeportes",   "ComprenderChistes"};
const std::vector<const char*> kHabilidades{
    "LeerLibros",       "PintarArte",         "Dibujar",          "TocarUnIntrumento",
    "RecordarDatos",    "SerOrdenado",        "HacerMecanica",    "ResolverProblemasMatematicos",
    "Actuar",           "RelatarHistorias",   "Computacion",      "ConstruirConLegos",
    "EscribirCuentos",  "OrdenarInformacion", "ObservarAnimales", "AyudarEnCasa",
    "CrearHistorietas", "ArmarRompecabezas",  "JugarDeportes"};
// Each key here names both options of a pair, joined by a slash, so one stored value stands for
// the pair and not for a single option.
const std::vector<const char*> kPrefiero{
    "HablarDeTemaFavorito/EstarConAmigos",      "EstarEnLaBiblioteca/SalirAlPatio", "JugarVideoJuegos/HacerDeporte",
    "EstarConAdultos/EstarConPersonasDeMiEdad", "VisitarUnMuseo/Escribir",          "JugarJuegosDeMesa/Dibujar"};

// Each questionnaire has three runs with the same seed: one from the submenu to the results, one
// from its own scene to the results, and one that leaves for the submenu and must keep the
// answers. The developer screens share seed 2, and their runs too must end in the submenu with the
// answers unchanged. A new run that leaves needs its key list and text key, or it checks only the
// final scene.
INSTANTIATE_TEST_SUITE_P(
    Scripts, CuestionarioScript,
    ::testing::Values(
        Guion{3, "SubmenuAutoestima", "cuestionario/scripts/gusta_terminar.txt", "Resultados", {}, nullptr},
        Guion{3, "Autoestima_MeGusta", "cuestionario/scripts/gusta_cambiar.txt", "Resultados", {}, nullptr},
        Guion{3, "Autoestima_MeGusta", "cuestionario/scripts/gusta_salir.txt", "SubmenuAutoestima", kGusta,
              "TemaFavorito"},
        Guion{4, "SubmenuAutoestima", "cuestionario/scripts/dificil_terminar.txt", "Resultados", {}, nullptr},
        Guion{4, "Autoestima_MeResultaDificil", "cuestionario/scripts/dificil_cambiar.txt", "Resultados", {}, nullptr},
        Guion{4, "Autoestima_MeResultaDificil", "cuestionario/scripts/dificil_salir.txt", "SubmenuAutoestima", kDificil,
              "OtraDificultad"},
        Guion{5, "SubmenuAutoestima", "cuestionario/scripts/habilidades_terminar.txt", "Resultados", {}, nullptr},
        Guion{5, "Autoestima_Habilidades", "cuestionario/scripts/habilidades_cambiar.txt", "Resultados", {}, nullptr},
        Guion{5, "Autoestima_Habilidades", "cuestionario/scripts/habilidades_salir.txt", "SubmenuAutoestima",
              kHabilidades, "OtraHabilidad"},
        Guion{6, "SubmenuAutoestima", "prefiero/scripts/prefiero_terminar.txt", "Resultados", {}, nullptr},
        Guion{6, "Autoestima_Prefiero", "prefiero/scripts/prefiero_cambiar.txt", "Resultados", {}, nullptr},
        Guion{6, "Autoestima_Prefiero", "prefiero/scripts/prefiero_salir.txt", "SubmenuAutoestima", kPrefiero,
              "OtraPreferencia"},
        Guion{2, "Dev_PrefieroPares", "dev/scripts/dev_prefiero_pares.txt", "SubmenuAutoestima", kPrefiero,
              "OtraPreferencia"},
        Guion{2, "Dev_PrefieroResultados", "dev/scripts/dev_prefiero_resultados.txt", "SubmenuAutoestima", kPrefiero,
              "OtraPreferencia"},
        Guion{2, "Dev_HabilidadesPaginas", "dev/scripts/dev_habilidades_paginas.txt", "SubmenuAutoestima", kHabilidades,
              "OtraHabilidad"},
        Guion{2, "Dev_HabilidadesCamara", "dev/scripts/dev_habilidades_camara.txt", "SubmenuAutoestima", kHabilidades,
              "OtraHabilidad"},
        Guion{2, "Dev_HabilidadesVeinte", "dev/scripts/dev_habilidades_veinte.txt", "SubmenuAutoestima", kHabilidades,
              "OtraHabilidad"}),
    [](const auto& info) {
        // GoogleTest needs a unique name for each run and advises against underscores, so
        // "gusta_terminar.txt" becomes "gustaterminar". Two scripts with the same file name in
        // different folders would clash.
        std::string n = std::filesystem::path(info.param.archivo).stem().string();
        std::erase(n, '_');
        return n;
    });

}  // namespace
}  // namespace ondrel
