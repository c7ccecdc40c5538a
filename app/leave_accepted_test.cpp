// "Sí" in a leave dialog is the last thing a screen does. Every activity,
// played by its own script up to its last answer, is left with "Salir" and
// "Sí" at moments up to its hand-off to the results: each time it ends on
// its submenu, on its card, with no score row, every preference key as it
// was when the child pressed "Salir", and no sound of the screen after "Sí"
// but the dialog's own. The same for the diary's and the questionnaires'
// own leave dialogs. An activity whose last tap is a "Continuar" or a save
// dialog's answer is tried both before and right after it; and after the
// last tap the leave button shows only while it answers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/held_scene.h"
#include "app/scenes.h"
#include "core/actividad/activity_fixture.h"
#include "core/actividad/pantalla_actividad.h"
#include "core/screens/submenu_controller.h"
#include "core/widgets/boton_salir.h"
#include "engine/db/sqlite.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

namespace fs = std::filesystem;

// An activity's script, played up to (not including) the `vez`-th line that
// reads `hasta` (1 the first, -1 the last), its checks left out: the state
// right after the last answer. Its leave dialog takes the child to `destino` on card `tarjeta`
// (-1: a scene with no cards); `ventana` is the last moment, in seconds
// after that state, at which the leave button still answers (-1: it
// answers no more).
struct Salida {
    const char* nombre;
    int semilla;
    const char* escena;
    const char* guion;  // from the source root
    const char* hasta;
    int vez;
    double ventana;
    const char* destino;
    int tarjeta;
    const char* genero = nullptr;
    const char* boton = "BotonSalir";
    const char* si = "BotonSiSalir";
    const char* dialogo = "ModalSalir";
};

// The moments after the last answer at which the leave is tried, and the
// last at which the leave button answers, the nearest to the hand-off.
constexpr double kMomentos[] = {0, 0.1, 0.4, 0.9, 1.4, 1.9, 2.4, 2.9};

// clang-format off
const Salida kSalidas[] = {
    {"YoSoy", 3, "SubmenuAutoestima", "app/scripts/yo_soy_nina.txt", "tap BotonSi", 1, 0.9, "SubmenuAutoestima", 0},
    {"Habilidades", 5, "SubmenuAutoestima", "activities/selfesteem/cuestionario/scripts/habilidades_terminar.txt", "tap BotonTerminar", 1, 0.9, "SubmenuAutoestima", 1},
    {"Prefiero", 6, "SubmenuAutoestima", "activities/selfesteem/prefiero/scripts/prefiero_terminar.txt", "tap BotonTerminar", 1, 0.9, "SubmenuAutoestima", 2},
    {"MeResultaDificil", 4, "SubmenuAutoestima", "activities/selfesteem/cuestionario/scripts/dificil_terminar.txt", "tap BotonTerminar", 1, 0.9, "SubmenuAutoestima", 3},
    {"MeGusta", 3, "SubmenuAutoestima", "activities/selfesteem/cuestionario/scripts/gusta_terminar.txt", "tap BotonTerminar", 1, 0.9, "SubmenuAutoestima", 4},
    {"Conociendo", 3, "SubmenuAutoestima", "activities/selfesteem/quiz/scripts/conociendo_todo.txt", "wait-scene Resultados 3", 1, 1.35, "SubmenuAutoestima", 5},
    {"Palabras", 3, "SubmenuAutoestima", "activities/selfesteem/quiz/scripts/palabras_todo.txt", "wait-scene Resultados 3", 1, 1.35, "SubmenuAutoestima", 6},
    {"Detective", 3, "SubmenuAutoestima", "activities/selfesteem/detective/scripts/detective_todo.txt", "wait-scene Resultados 3", 1, 5.05, "SubmenuAutoestima", 7},
    {"HablaContigo", 3, "SubmenuAutoestima", "activities/selfesteem/habla_contigo/scripts/habla_contigo_mujer.txt", "tap FlechaAdelante", -1, 0.9, "SubmenuAutoestima", 8, "Mujer"},
    {"ComoEsta", 3, "SubmenuAutoestima", "activities/selfesteem/como_esta/scripts/como_esta_todo.txt", "tap-text \"Continuar\"", 1, 0.9, "SubmenuAutoestima", 9},
    {"Colorea", 3, "SubmenuAutoestima", "activities/selfesteem/mandala/scripts/colorear.txt", "tap BotonGuardar", 1, 0.9, "Autoestima_menuMandalas", -1, nullptr, "BotonRegresar", "BotonSiModalRegresar", "ModalRegresar"},
    {"Expresiones", 3, "SubmenuReconocimiento", "activities/recognition/expresiones/scripts/expresiones_todo.txt", "tap BotonContinuar", -1, 0.9, "SubmenuReconocimiento", 0},
    {"ExpresionesContinuar", 3, "SubmenuReconocimiento", "activities/recognition/expresiones/scripts/expresiones_todo.txt", "wait-scene Resultados 3", 1, 0, "SubmenuReconocimiento", 0},
    {"Posturas", 3, "SubmenuReconocimiento", "activities/recognition/postura_corporal/scripts/posturas_todo.txt", "wait-scene Resultados 8", 1, 4.85, "SubmenuReconocimiento", 1},
    {"YoSiento", 7, "SubmenuReconocimiento", "activities/recognition/yo_siento/scripts/yo_siento.txt", "tap BotonContinuar", -1, 0.9, "SubmenuReconocimiento", 2},
    {"YoSientoContinuar", 7, "SubmenuReconocimiento", "activities/recognition/yo_siento/scripts/yo_siento.txt", "expect active ModalGuardar", 1, -1, "SubmenuReconocimiento", 2},
    {"YoSientoTerminar", 7, "SubmenuReconocimiento", "activities/recognition/yo_siento/scripts/yo_siento.txt", "wait-scene Resultados 3", 1, -1, "SubmenuReconocimiento", 2},
    {"Reconozco", 3, "SubmenuReconocimiento", "activities/recognition/reconozco/scripts/reconozco_todo.txt", "wait-scene Resultados 3", 1, 0, "SubmenuReconocimiento", 3},
    {"Torre", 2, "SubmenuReconocimiento", "activities/recognition/torre/scripts/torre.txt", "tap FlechaAdelante", -1, 0.9, "SubmenuReconocimiento", 4},
    {"TorreContinuar", 2, "SubmenuReconocimiento", "activities/recognition/torre/scripts/torre.txt", "expect active ModalGuardar", 1, -1, "SubmenuReconocimiento", 4},
    {"TorreTerminar", 2, "SubmenuReconocimiento", "activities/recognition/torre/scripts/torre.txt", "wait-scene Resultados 3", 1, -1, "SubmenuReconocimiento", 4},
    {"Encuentra", 3, "SubmenuLiteralidad", "activities/literal/encuentra_el_ejemplo/scripts/encuentra_todo.txt", "wait-scene Resultados 3", 1, 0, "SubmenuLiteralidad", 0},
    {"Refranes", 3, "SubmenuLiteralidad", "activities/literal/entendiendo_refranes/scripts/refranes_todo.txt", "wait-scene Resultados 6", 1, 2.95, "SubmenuLiteralidad", 1},
    {"Completa", 3, "SubmenuLiteralidad", "activities/literal/completa_las_expresiones/scripts/completa_todo.txt", "wait-scene Resultados 5", 1, 25.1, "SubmenuLiteralidad", 2},
    {"Escuchar", 3, "SubmenuComunicacion", "activities/communication/escuchar/scripts/escuchar_todo.txt", "wait-scene Resultados 4", 1, 1.85, "SubmenuComunicacion", 0},
    {"Consejos", 2, "SubmenuComunicacion", "activities/communication/consejos/scripts/consejos_todo.txt", "wait-scene Resultados 3", 1, 2.8, "SubmenuComunicacion", 1},
    {"Fluidez", 6, "SubmenuComunicacion", "activities/communication/desarrollando_fluidez/scripts/desarrollando_fluidez.txt", "tap BotonAdelante", -1, 0.9, "SubmenuComunicacion", 2},
    {"UsoDePreguntas", 5, "SubmenuComunicacion", "activities/communication/uso_de_preguntas/scripts/uso_de_preguntas.txt", "tap BotonContinuar", -1, 0.9, "SubmenuComunicacion", 3},
    {"Entrevista", 4, "SubmenuComunicacion", "activities/communication/entrevista/scripts/entrevista.txt", "tap BotonContinuar", -1, 0.9, "SubmenuComunicacion", 4},
    {"ContactoVisual", 3, "SubmenuHabilidades", "activities/social/contacto_visual/scripts/contacto_visual_todo.txt", "wait-scene Resultados 4", 1, 1.95, "SubmenuHabilidades", 0},
    {"Distancia", 3, "HabilidadesSociales_Distancia", "activities/social/distancia/scripts/distancia_todo.txt", "wait-scene Resultados 4", 1, 1.55, "SubmenuHabilidades", 1},
    {"BuenosDias", 3, "HabilidadesSociales_BuenosDias", "activities/social/buenos_dias/scripts/buenos_dias_todo.txt", "wait-scene Resultados 3", 1, 1.3, "SubmenuHabilidades", 2},
    {"PautasSociales", 3, "HabilidadesSociales_PautasSociales", "activities/social/buenos_dias/scripts/pautas_todo.txt", "wait-scene Resultados 3", 1, 1.3, "SubmenuHabilidades", 3},
    {"Diario", 3, "MenuDeOpciones", "app/scripts/diario_entrada.txt", "tap FlechaDerecha", 5, 0.9, "SubmenuDiarioDeEmociones", 0},
};
// clang-format on

struct Caso {
    const Salida* salida;
    double momento;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.salida->nombre << " at " << c.momento << " s"; }

std::vector<Caso> casos() {
    std::vector<Caso> out;
    for (const Salida& s : kSalidas)
        for (double t : kMomentos)
            if (t < s.ventana - 1e-9) out.push_back({&s, t});
    for (const Salida& s : kSalidas)
        if (s.ventana >= 0) out.push_back({&s, s.ventana});
    return out;
}

std::string sinComentario(std::string linea) {
    if (const size_t c = linea.find(" #"); c != std::string::npos) linea.resize(c);
    while (!linea.empty() && (linea.back() == ' ' || linea.back() == '\r')) linea.pop_back();
    return linea;
}

// The steps of `guion` before the `vez`-th that reads `hasta`.
std::string prefijo(const Salida& s) {
    std::ifstream in(fs::path(ONDREL_SOURCE_DIR) / s.guion);
    std::vector<std::string> lineas;
    std::vector<size_t> cortes;
    for (std::string l; std::getline(in, l);) {
        if (sinComentario(l) == s.hasta) cortes.push_back(lineas.size());
        lineas.push_back(l);
    }
    if (cortes.empty()) throw std::runtime_error(std::string("no \"") + s.hasta + "\" in " + s.guion);
    const size_t corte = s.vez > 0 ? cortes.at(static_cast<size_t>(s.vez - 1)) : cortes.at(cortes.size() - 1);
    // Up to the answer itself: the waits after it are the moments'.
    auto paso = [](const std::string& l) {
        return !l.empty() && l[0] != '#' && !l.starts_with("expect") && !l.starts_with("screenshot");
    };
    size_t fin = corte;
    while (fin > 0 && (!paso(lineas[fin - 1]) || lineas[fin - 1].starts_with("wait "))) --fin;
    std::string out;
    for (size_t i = 0; i < fin; ++i)
        if (paso(lineas[i])) out += lineas[i] + "\n";
    return out;
}

// Every preference key and its value, as text.
std::map<std::string, std::string> preferencias() {
    engine::PrefsStore& p = engine::PrefsStore::current();
    std::map<std::string, std::string> out;
    for (const std::string& k : p.keys()) {
        switch (p.typeOf(k).value_or(engine::PrefsStore::Type::Text)) {
            case engine::PrefsStore::Type::Int:
                out[k] = std::to_string(p.getInt(k));
                break;
            case engine::PrefsStore::Type::Float:
                out[k] = std::to_string(p.getFloat(k));
                break;
            case engine::PrefsStore::Type::Text:
                out[k] = '"' + p.getString(k) + '"';
                break;
        }
    }
    return out;
}

int64_t filasDe(const std::string& tabla) {
    const fs::path file = engine::Paths::current().data / "OndrelDB.db";
    if (!fs::is_regular_file(file)) return 0;
    engine::db::Database db(file.string(), engine::db::OpenMode::ReadOnly);
    return db.query("select count(*) as n from " + tabla)[0].getInt64("n");
}

class LeaveAccepted : public ActivityFixture, public ::testing::WithParamInterface<Caso> {
protected:
    LeaveAccepted() : ActivityFixture(11) { registerAllScenes(h.app()); }

    // Plays the script's beginning, as its scripts test does.
    void hastaLaUltimaRespuesta(const Salida& s) {
        engine::Random::setGlobalSeed(static_cast<uint64_t>(s.semilla));
        h.clock().time = {2026, 3, 9, 10, 0, 0};
        if (s.genero) engine::PrefsStore::current().setString(std::string(profile_keys::kGenero), s.genero);
        h.load(s.escena);
        const fs::path file = h.paths().data / "hasta_la_ultima_respuesta.txt";
        std::ofstream(file) << prefijo(s);
        const engine::script::Result r = h.runScript(file);
        ASSERT_TRUE(r.ok()) << engine::script::summaryLine(r);
    }
    bool abierto(const char* dialogo) { return h.obj(dialogo).transform.localScale.x > 0.5f; }
};

TEST_P(LeaveAccepted, EndsOnTheSubmenuWithNothingStored) {
    const Salida& s = *GetParam().salida;
    hastaLaUltimaRespuesta(s);
    ASSERT_FALSE(HasFatalFailure());
    const std::string actividad = h.app().activeSceneName();
    h.advance(GetParam().momento);
    const auto antes = preferencias();
    h.tap(s.boton);
    h.advance(0.35);
    ASSERT_TRUE(abierto(s.dialogo)) << "the leave dialog did not open on " << actividad;
    EXPECT_LT(h.obj("Fader").getComponent<engine::Image>()->color.a, 0.5f) << "the question stands over a dark screen";
    h.tap(s.si);
    const uint64_t si = h.app().time().frameCount;
    const size_t sonidos = h.sounds().size();
    for (int i = 0; i < 120 && h.app().activeSceneName() == actividad; ++i) h.step();
    EXPECT_EQ(h.app().activeSceneName(), s.destino);
    if (s.tarjeta >= 0) {
        EXPECT_EQ(SubmenuController::ultimaActividad, s.tarjeta);
    }
    EXPECT_EQ(filasDe("calificacion_actividades"), 0);
    EXPECT_EQ(filasDe("preguntas_diarias"), 0);
    EXPECT_EQ(preferencias(), antes);
    const uint64_t cargada = h.app().time().frameCount;
    for (size_t i = sonidos; i < h.sounds().size(); ++i) {
        const auto& played = h.sounds()[i];
        if (played.frame > si && played.frame < cargada) ADD_FAILURE() << "after Sí: " << played.clip;
    }
}

std::string nombreDelCaso(const ::testing::TestParamInfo<Caso>& info) {
    return std::string(info.param.salida->nombre) + "_" + std::to_string(std::lround(info.param.momento * 100));
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, LeaveAccepted, ::testing::ValuesIn(casos()), nombreDelCaso);

// "No" at the latest moment the leave answers: the question held the
// activity, which then goes on where it was; the hand-off it had pending
// still comes, and the run is stored.
class LeaveDeclined : public LeaveAccepted {};

TEST_P(LeaveDeclined, TheHandOffPendingStillComes) {
    const Salida& s = *GetParam().salida;
    hastaLaUltimaRespuesta(s);
    ASSERT_FALSE(HasFatalFailure());
    h.advance(GetParam().momento);
    h.tap(s.boton);
    h.advance(0.35);
    ASSERT_TRUE(abierto(s.dialogo));
    const engine::Object& dialogo = h.obj(s.dialogo);
    const HeldScene quieto = heldScene(h.app(), dialogo);
    h.advance(3);
    ASSERT_NE(h.app().activeSceneName(), actividad::kResultados) << "handed off behind the question";
    const HeldScene luego = heldScene(h.app(), dialogo);
    EXPECT_TRUE(luego.standsAs(quieto)) << "it moved behind the question:\n  then " << quieto.text() << "\n  now  "
                                        << luego.text();
    std::string no = s.si;
    no.replace(0, 7, "BotonNo");
    h.tap(no);
    for (int i = 0; i < 600 && h.app().activeSceneName() != actividad::kResultados; ++i) h.step();
    EXPECT_EQ(h.app().activeSceneName(), actividad::kResultados);
    h.advance(1);
    EXPECT_EQ(filasDe("calificacion_actividades"), 1);
}

std::vector<Caso> conEntrega() {
    std::vector<Caso> out;
    for (const Salida& s : kSalidas)
        if (std::string(s.hasta).starts_with("wait-scene " + std::string(actividad::kResultados)) && s.ventana >= 0)
            out.push_back({&s, s.ventana});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryHandOff, LeaveDeclined, ::testing::ValuesIn(conEntrega()), nombreDelCaso);

// After the last answer, frame by frame until the screen goes: the leave
// button shows only while a tap on it reaches it and its dialog is there to
// open; from the moment the screen fades out, or another dialog asks, it is
// gone.
class LeaveButtonShown : public LeaveAccepted {};

TEST_P(LeaveButtonShown, OnlyWhileATapReachesIt) {
    const Salida& s = *GetParam().salida;
    hastaLaUltimaRespuesta(s);
    ASSERT_FALSE(HasFatalFailure());
    const std::string actividad = h.app().activeSceneName();
    engine::Object& boton = h.obj(s.boton);
    const auto* abre = boton.getComponent<botonSalir>();
    const engine::Handle<engine::Object> dialogo = abre ? abre->modalSalir : engine::Handle<engine::Object>();
    const auto* grupo = boton.parent()->getComponent<engine::CanvasGroup>();
    ASSERT_TRUE(grupo && dialogo);
    int mostrado = 0;
    for (int i = 0; i < 12 * h.app().targetFrameRate() && h.app().activeSceneName() == actividad; ++i) {
        if (grupo->alpha > 0) {
            ++mostrado;
            const engine::Object* tocado = engine::EventSystem::current()->raycast(
                engine::rectOf(boton).screenCenter());
            const bool llega = tocado && (tocado == &boton || tocado->isDescendantOf(&boton));
            EXPECT_TRUE(llega && dialogo && dialogo->activeInHierarchy())
                << "shown but dead " << i << " frames after the last answer";
            if (!llega) break;
        }
        h.step();
    }
    if (s.ventana >= 0) {
        EXPECT_GT(mostrado, 0) << "hidden while it still answers";
    }
}

std::vector<Caso> cadaSalida() {
    std::vector<Caso> out;
    for (const Salida& s : kSalidas)
        if (std::string_view(s.boton) == "BotonSalir") out.push_back({&s, 0});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, LeaveButtonShown, ::testing::ValuesIn(cadaSalida()),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.salida->nombre); });

}  // namespace
}  // namespace ondrel
