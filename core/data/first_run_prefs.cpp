#include "core/data/first_run_prefs.h"

#include <initializer_list>
#include <set>

#include "core/data/activity_catalogue.h"
#include "core/data/lost_rows.h"
#include "core/data/prefs2.h"
#include "core/data/score_keys.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {
namespace {

constexpr std::string_view kMandalaStem = "autoestima_colorea";
constexpr int kMandalas = 10;
constexpr int kAreaOrder[] = {0, 2, 3, 4, 1};

void addInts(std::vector<FirstRunKey>& out, std::initializer_list<const char*> keys) {
    for (const char* k : keys) out.push_back({k, 0});
}

void addTexts(std::vector<FirstRunKey>& out, std::initializer_list<const char*> keys) {
    for (const char* k : keys) out.push_back({k, std::string()});
}

// An activity's two progress keys; the mandala activity writes its captured
// flags first and its stars before its best score.
void addProgress(std::vector<FirstRunKey>& out, const ActivityInfo& a) {
    if (a.keyStem == kMandalaStem) {
        for (int n = 1; n <= kMandalas; ++n)
            out.push_back({std::string(kMandalaStem) + "_mandala" + std::to_string(n) + "capturada", 0});
        out.push_back({estrellasKey(a.keyStem), 0});
        out.push_back({maxScoreKey(a.keyStem), 0});
    } else {
        out.push_back({maxScoreKey(a.keyStem), 0});
        out.push_back({estrellasKey(a.keyStem), 0});
    }
    if (findIntro(a.apartado, a.actividad)) out.push_back({introShownKey(a.keyStem), BoolDefault{}});
}

std::vector<FirstRunKey> buildProgress() {
    std::vector<FirstRunKey> out;
    for (int area : kAreaOrder)
        for (const auto& a : activities())
            if (a.apartado == area) addProgress(out, a);
    return out;
}

std::vector<FirstRunKey> buildAll() {
    std::vector<FirstRunKey> out = progressKeys();
    out.push_back({"Genero", std::string("Hombre")});
    addTexts(out, {"Nombre", "HexColorPelo", "HexColorPiel", "HexColorOjos", "HexColorCamisa"});
    addInts(out, {"LeerLibros", "PintarArte", "Dibujar", "TocarUnIntrumento", "RecordarDatos", "SerOrdenado",
                  "HacerMecanica", "ResolverProblemasMatematicos", "Actuar", "RelatarHistorias", "Computacion",
                  "ConstruirConLegos", "EscribirCuentos", "OrdenarInformacion", "ObservarAnimales", "AyudarEnCasa",
                  "CrearHistorietas", "ArmarRompecabezas", "JugarDeportes"});
    addTexts(out, {"OtraHabilidad"});
    addInts(out,
            {"HablarDeTemaFavorito/EstarConAmigos", "EstarEnLaBiblioteca/SalirAlPatio", "JugarVideoJuegos/HacerDeporte",
             "EstarConAdultos/EstarConPersonasDeMiEdad", "VisitarUnMuseo/Escribir", "JugarJuegosDeMesa/Dibujar"});
    addTexts(out, {"OtraPreferencia"});
    addInts(out, {"Escribir", "MirarALosOjos", "EntenderLoQueOtrosDicen", "SeguirLasReglas", "JugarEnEquipo",
                  "HacerAmigos", "HacerDeportes", "ComprenderChistes"});
    addTexts(out, {"OtraDificultad"});
    addInts(out, {"HablarDeTemaFavorito", "HacerDibujos", "ComerMucho", "Correr", "HacerEjercicio", "Leer", "Caminar"});
    addTexts(out, {"TemaFavorito"});
    out.push_back({"VolumenRetroalimentacion", 0.6f});
    out.push_back({"VolumenVoces", 1.0f});
    out.push_back({"VolumenMusica", 0.3f});
    return out;
}

struct Writer {
    engine::PrefsStore& store;
    const std::string& key;
    void operator()(int v) const { store.setInt(key, v); }
    void operator()(float v) const { store.setFloat(key, v); }
    void operator()(const std::string& v) const { store.setString(key, v); }
    void operator()(BoolDefault v) const { Prefs2::SetBool(key, v.value); }
};

void writeAll(const std::vector<FirstRunKey>& keys) {
    auto& store = engine::PrefsStore::current();
    for (const auto& k : keys) std::visit(Writer{store, k.key}, k.value);
}

// The defaults of the keys the store lacks: on a new store, all of them; on
// one whose damaged pages lost the marker, only what was lost.
void writeAbsent(const std::vector<FirstRunKey>& keys) {
    auto& store = engine::PrefsStore::current();
    for (const auto& k : keys)
        if (!store.hasKey(k.key)) std::visit(Writer{store, k.key}, k.value);
}

// After the open saved what could be read of a damaged store: a lost
// progress key is made again from the score rows (without the marker the
// start applies every row anew; a lost intro or mandala flag reads as its
// default); any other lost key, the profile's and the answers', is told to
// the child.
void answerRepair(engine::PrefsStore& store) {
    if (!store.repaired()) return;
    store.forgetRepair();
    std::set<std::string> progress;
    for (const auto& k : progressKeys()) progress.insert(k.key);
    int64_t lost = 0;
    bool scoreKeyLost = false;
    for (const auto& k : firstRunKeys()) {
        if (store.hasKey(k.key)) continue;
        if (progress.contains(k.key))
            scoreKeyLost = true;
        else
            ++lost;
    }
    if (scoreKeyLost) store.deleteKey(kCalificacionesAplicadas);
    noteLost({0, 0, lost, false});
    engine::Log::write("Claves perdidas al reparar las preferencias: " + std::to_string(lost) +
                       (scoreKeyLost ? "; las estrellas se rehacen desde los puntajes" : ""));
}

}  // namespace

const std::vector<FirstRunKey>& progressKeys() {
    static const std::vector<FirstRunKey> keys = buildProgress();
    return keys;
}

const std::vector<FirstRunKey>& firstRunKeys() {
    static const std::vector<FirstRunKey> keys = buildAll();
    return keys;
}

void setUpAllPrefs() {
    auto& store = engine::PrefsStore::current();
    bool written = false;
    try {
        // The marker is looked at inside the batch, so two copies of the app
        // starting at once write the defaults once.
        store.batch([&] {
            answerRepair(store);
            if (store.hasKey(kFirstRunMarker)) return;
            writeAbsent(firstRunKeys());
            written = true;
        });
    } catch (const std::exception& e) {
        // Nothing was written; every reader falls back to its own default.
        engine::Log::write(std::string("No se pudieron crear las preferencias: ") + e.what());
        return;
    }
    engine::Log::write(written ? "Preferencias creadas" : "Preferencias ya existentes, no se crearon");
}

void setPrefsScript() {
    auto& store = engine::PrefsStore::current();
    store.batch([&] {
        store.deleteAll();
        writeAll(progressKeys());
    });
    engine::Log::write("Preferencias establecidas");
}

void deletePrefs() { engine::PrefsStore::current().deleteAll(); }

}  // namespace ondrel
