// Nothing the child types reaches the log. Each session of the table plays
// one of the app's scripts with a marker of its own typed in place of each
// text; no log line may hold the markers' stem, in any case of letters, and
// where the screen stores what was typed the store must hold every marker,
// so the session did reach its save. The last test finds every text field
// of every scene and checks that a session of the table types into it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes.h"
#include "core/actividad/activity_fixture.h"
#include "core/data/diario_data_service.h"
#include "engine/script/script.h"
#include "engine/script/script_runner.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/input_field.h"

namespace ondrel {
namespace {
namespace fs = std::filesystem;
using engine::script::Op;

constexpr std::string_view kStem = "qzxw";  // in no text of the app

struct Sesion {
    int semilla;
    const char* escena;  // where it starts
    const char* guion;   // from the source root
    const char* campos;  // the scene whose fields it types into
    bool guarda;         // the screen stores what was typed
};

void PrintTo(const Sesion& s, std::ostream* os) { *os << s.guion; }

const Sesion kSesiones[] = {
    {3, "SubmenuAutoestima", "app/scripts/yo_soy_nina.txt", "Autoestima_YoSoy", true},
    {5, "SubmenuAutoestima", "activities/selfesteem/cuestionario/scripts/habilidades_terminar.txt",
     "Autoestima_Habilidades", true},
    {3, "SubmenuAutoestima", "activities/selfesteem/cuestionario/scripts/gusta_terminar.txt", "Autoestima_MeGusta",
     true},
    {4, "SubmenuAutoestima", "activities/selfesteem/cuestionario/scripts/dificil_terminar.txt",
     "Autoestima_MeResultaDificil", true},
    {6, "SubmenuAutoestima", "activities/selfesteem/prefiero/scripts/prefiero_terminar.txt", "Autoestima_Prefiero",
     true},
    {6, "Comunicacion_DesarrollandoFluidez", "app/scripts/typed/fluidez_respuestas_propias.txt",
     "Comunicacion_DesarrollandoFluidez", false},
    {4, "SubmenuComunicacion", "activities/communication/entrevista/scripts/entrevista.txt", "Comunicacion_Entrevista",
     false},
    {1, "SubmenuDiarioDeEmociones", "app/scripts/typed/diario_cuatro_emociones.txt", "DiarioDeEmociones", true},
    // The developer screens, which only --scene reaches.
    {2, "Dev_YoSoyDialogo", "app/scripts/yo_soy_dialogo.txt", "Dev_YoSoyDialogo", true},
    {2, "Dev_PrefieroPares", "activities/selfesteem/dev/scripts/dev_prefiero_pares.txt", "Dev_PrefieroPares", false},
    {2, "Dev_PrefieroResultados", "activities/selfesteem/dev/scripts/dev_prefiero_resultados.txt",
     "Dev_PrefieroResultados", false},
    {2, "Dev_HabilidadesPaginas", "activities/selfesteem/dev/scripts/dev_habilidades_paginas.txt",
     "Dev_HabilidadesPaginas", false},
    {2, "Dev_HabilidadesCamara", "activities/selfesteem/dev/scripts/dev_habilidades_camara.txt",
     "Dev_HabilidadesCamara", false},
    {2, "Dev_HabilidadesVeinte", "activities/selfesteem/dev/scripts/dev_habilidades_veinte.txt",
     "Dev_HabilidadesVeinte", false},
    {11, "Dev_MeGustaPrevio", "activities/selfesteem/dev/scripts/dev_megusta_previo.txt", "Dev_MeGustaPrevio", false},
    {11, "Dev_MeGustaHabilidades", "activities/selfesteem/dev/scripts/dev_megusta_habilidades.txt",
     "Dev_MeGustaHabilidades", false},
    {11, "Dev_MeResultaDificilPrevio", "activities/selfesteem/dev/scripts/dev_meresultadificil_previo.txt",
     "Dev_MeResultaDificilPrevio", false},
    {1, "DiarioDeEmociones_Cuestionario", "app/scripts/typed/diario_cuestionario_otros.txt",
     "DiarioDeEmociones_Cuestionario", false},
};

// The session's script with marker N ("Qzxw<N>q") typed at its N-th typing
// step. Its checks are left out but for the scene and the row counts: the
// others read what was typed, or the layout, which other tests check.
engine::script::Script conMarcas(const Sesion& s, std::vector<std::string>& marcas) {
    engine::script::Script script = engine::script::load(fs::path(ONDREL_SOURCE_DIR) / s.guion);
    std::vector<engine::script::Step> pasos;
    for (engine::script::Step paso : script.steps) {
        if (paso.op == Op::Type) {
            paso.text = "Qzxw" + std::to_string(marcas.size()) + "q";
            marcas.push_back(paso.text);
        } else if (paso.isCheck() && paso.op != Op::ExpectScene && paso.op != Op::ExpectRows) {
            continue;
        }
        pasos.push_back(paso);
    }
    script.steps = pasos;
    return script;
}

bool tieneMarca(std::string line) {
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
    return line.find(kStem) != std::string::npos;
}

// Every text the stores hold: the preferences and the diary's answers.
std::string todoLoGuardado() {
    auto& prefs = engine::PrefsStore::current();
    std::string all;
    for (const std::string& key : prefs.keys()) all += prefs.getString(key) + "\n";
    for (const preguntas_diarias& r : Diario_DataService("OndrelDB.db").GetTabla())
        all += r.Pregunta1 + "\n" + r.Pregunta2 + "\n" + r.Pregunta3 + "\n";
    return all;
}

class TypedTextLog : public ActivityFixture, public ::testing::WithParamInterface<Sesion> {
protected:
    TypedTextLog() : ActivityFixture(11) { registerAllScenes(h.app()); }
};

TEST_P(TypedTextLog, NoMarkerTypedReachesTheLog) {
    const Sesion& s = GetParam();
    std::vector<std::string> marcas;
    const engine::script::Script script = conMarcas(s, marcas);
    ASSERT_FALSE(marcas.empty()) << "the session types nothing";
    engine::Random::setGlobalSeed(static_cast<uint64_t>(s.semilla));
    h.clock().time = {2026, 3, 9, 10, 0, 0};
    h.load(s.escena);
    const engine::script::Result r = engine::script::ScriptRunner(h.app(), nullptr).run(script);
    ASSERT_TRUE(r.ok()) << engine::script::summaryLine(r);
    for (const std::string& line : h.logs()) EXPECT_FALSE(tieneMarca(line)) << line;
    if (!s.guarda) return;
    const std::string guardado = todoLoGuardado();
    for (const std::string& m : marcas) EXPECT_NE(guardado.find(m), std::string::npos) << m << " was not stored";
}

INSTANTIATE_TEST_SUITE_P(Sessions, TypedTextLog, ::testing::ValuesIn(kSesiones), [](const auto& info) {
    std::string n = fs::path(info.param.guion).stem().string();
    std::erase(n, '_');
    return n;
});

struct Campo {
    std::string escena;
    std::vector<std::string> ruta;  // names from the root down to the field
};

std::vector<Campo> camposDe(const std::string& escena) {
    engine::Harness h;
    registerAllScenes(h.app());
    h.load(escena);
    h.step(2);
    std::vector<Campo> out;
    h.app().forEachObject([&](engine::Object& o) {
        const auto* f = o.getComponent<engine::InputField>();
        // One digit, a card's number in the tower: an answer as a tap is,
        // no word of the child, and no marker fits it.
        if (!f || (f->characterLimit == 1 && f->contentType == engine::InputField::ContentType::IntegerNumber)) return;
        Campo c{escena, {}};
        for (const engine::Object* p = &o; p; p = p->parent()) c.ruta.insert(c.ruta.begin(), p->name());
        out.push_back(std::move(c));
    });
    return out;
}

std::vector<std::string> nombres(const std::string& ruta) {
    std::vector<std::string> out;
    for (size_t from = 0;;) {
        const size_t slash = ruta.find('/', from);
        out.push_back(ruta.substr(from, slash - from));
        if (slash == std::string::npos) return out;
        from = slash + 1;
    }
}

bool terminaEn(const std::vector<std::string>& ruta, const std::vector<std::string>& cola) {
    return cola.size() <= ruta.size() && std::equal(cola.rbegin(), cola.rend(), ruta.rbegin());
}

TEST(TypedTextLog, EveryTextFieldOfEverySceneIsTypedIntoByASession) {
    engine::App app;
    registerAllScenes(app);
    const std::vector<std::string> nombresDeEscenas = app.sceneNames();
    const std::set<std::string> escenas(nombresDeEscenas.begin(), nombresDeEscenas.end());
    int vistos = 0;
    for (const std::string& escena : escenas) {
        const std::vector<Campo> campos = camposDe(escena);
        for (const Campo& c : campos) {
            ++vistos;
            bool tecleado = false;
            for (const Sesion& s : kSesiones) {
                if (s.campos != escena) continue;
                for (const auto& paso : engine::script::load(fs::path(ONDREL_SOURCE_DIR) / s.guion).steps) {
                    if (paso.op != Op::Type || !terminaEn(c.ruta, nombres(paso.subject))) continue;
                    // The step names this field and no other of its scene.
                    tecleado = std::count_if(campos.begin(), campos.end(), [&](const Campo& o) {
                                   return terminaEn(o.ruta, nombres(paso.subject));
                               }) == 1;
                    if (tecleado) break;
                }
                if (tecleado) break;
            }
            std::string ruta;
            for (const std::string& n : c.ruta) ruta += "/" + n;
            EXPECT_TRUE(tecleado) << escena << ": no session types into " << ruta;
        }
    }
    EXPECT_GE(vistos, 40);
    for (const Sesion& s : kSesiones) EXPECT_TRUE(escenas.count(s.campos)) << s.campos;
}

}  // namespace
}  // namespace ondrel
