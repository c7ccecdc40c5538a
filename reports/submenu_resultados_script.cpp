/*
 * Decides on start whether the profile and diary options are open, and carries out the delayed
 * move to a chosen scene. Each lock method reads its database, builds or picks a notice and hands
 * the verdict to aplicarCandado, which writes through escribir and, for list-shaped notices,
 * escribirLista. A database that throws counts as locked. Leaving runs in two steps that share
 * escenarioObjetivo: SeleccionarOpcion stores it and Salir loads it later.
 */
#include "reports/submenu_resultados_script.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <vector>

#include "core/data/calificacion_data_service.h"
#include "core/data/diario_data_service.h"
#include "core/data/handoff.h"
#include "core/screens/saltar_video.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ondrel {
namespace {

constexpr std::string_view kRegla = "-------------------------------\n";
// The position in this table is the activity number asked of ActividadHecha, so the order must
// follow the numbering of area 0.
constexpr std::array<std::string_view, SubmenuResultadosScript::kMaxFaltantes> kFaltantes = {
    "-Yo soy...", "-Mis habilidades son...", "-Lo que prefiero", "-Me resulta difícil", "-Lo que me gusta"};

// The lines of a notice, without the rules of hyphens between them and
// with the hyphen that opens an entry dropped.
std::vector<std::string> lineasDe(const std::string& texto) {
    std::vector<std::string> lineas;
    for (size_t desde = 0; desde < texto.size();) {
        // A last line without a line break ends at the text's size, and the step past it then ends
        // the loop.
        const size_t fin = std::min(texto.find('\n', desde), texto.size());
        std::string linea = texto.substr(desde, fin - desde);
        desde = fin + 1;
        if (linea.find_first_not_of('-') == std::string::npos) continue;  // a rule, or empty
        // The line has at least one character here, as empty ones were skipped above. Only the
        // first hyphen goes.
        if (linea[0] == '-') linea.erase(0, 1);
        lineas.push_back(std::move(linea));
    }
    return lineas;
}

// A notice laid out as a list: the heading in its label, an entry a row.
bool escribirLista(engine::Object& aviso, const std::string& texto) {
    // False tells escribir that this is no list, so it writes the text into a single label
    // instead.
    engine::Object* filas = aviso.childByName("Filas");
    engine::Text* encabezado = aviso.getComponent<engine::Text>();
    if (!filas || !encabezado) return false;
    const std::vector<std::string> lineas = lineasDe(texto);
    encabezado->text = lineas.empty() ? "" : lineas[0];
    for (size_t i = 0; i < filas->childCount(); ++i) {
        engine::Object& fila = *filas->child(i);
        const bool hay = i + 1 < lineas.size();
        if (auto* t = fila.getComponent<engine::Text>()) t->text = hay ? lineas[i + 1] : "";
        fila.setActive(hay);
    }
    return true;
}

void escribir(engine::Object* o, const std::string& texto) {
    if (!o || escribirLista(*o, texto)) return;
    engine::Text* t = o->getComponent<engine::Text>();
    if (!t) t = o->getComponentInChildren<engine::Text>();
    if (!t) return;
    // The notice's closing line break would centre its lines half a line high.
    const size_t fin = texto.find_last_not_of('\n');
    t->text = texto.substr(0, fin == std::string::npos ? 0 : fin + 1);
}

}  // namespace

// Each pointer may be null. Opening does not turn raycastTarget back on, so a lock set here is not
// undone by a later open call on the same image.
void aplicarCandado(bool abierto, engine::Object* aviso, engine::Object* opaca, engine::Image* boton,
                    const std::string& texto) {
    if (abierto) {
        if (aviso) aviso->setActive(false);
        if (opaca) opaca->setActive(false);
        return;
    }
    escribir(aviso, texto);
    if (boton) boton->raycastTarget = false;
}

void SubmenuResultadosScript::start() {
    // The diary menu uses this class only for leaving and for sounds.
    if (submenuDiario) return;
    bloquearPerfil();
    bloquearDiario();
}

// The text doubles as the verdict: each activity not done adds its name and a rule, so a text
// still equal to kCabecera means nothing is missing.
void SubmenuResultadosScript::bloquearPerfil() {
    // Built afresh on every visit.
    PerfilString = kCabecera;
    try {
        Calificacion_DataService scores("OndrelDB.db");
        for (size_t k = 0; k < kFaltantes.size(); ++k)
            if (!scores.ActividadHecha(0, static_cast<int>(k)))
                PerfilString += std::string(kFaltantes[k]) + "\n" + std::string(kRegla);
    } catch (const std::exception& e) {
        engine::Log::write(std::string("Results menu: scores not readable, profile stays locked: ") + e.what());
        // Locks outright instead of comparing the text: a failure before the first entry leaves it
        // equal to kCabecera, which would read as open.
        aplicarCandado(false, PerfilText.get(), nullptr, ImagenBotonPerfil.get(), PerfilString);
        return;
    }
    aplicarCandado(PerfilString == kCabecera, PerfilText.get(), ImagenOpacaPerfil.get(), ImagenBotonPerfil.get(),
                   PerfilString);
}

void SubmenuResultadosScript::bloquearDiario() {
    // Stays false when the query throws, so a failed read takes the locked path below.
    bool hay = false;
    try {
        hay = Diario_DataService("OndrelDB.db").ExisteRegistro();
    } catch (const std::exception& e) {
        engine::Log::write(std::string("Results menu: diary not readable, diary results stay locked: ") + e.what());
    }
    aplicarCandado(hay, DiarioText.get(), ImagenOpacaDiario.get(), ImagenBotonDiario.get(), DiarioString);
}

void SubmenuResultadosScript::SeleccionarOpcion(const std::string& nombreEscenarioObjetivo) {
    // A page not built yet must not leave the child on a black screen.
    if (!escenaDisponible(nombreEscenarioObjetivo)) return;
    menu::fadeOutBlocking(menu::faderOr(fader.get()));
    // Salir takes no argument and reads this when the delay ends, so it must be set by then.
    escenarioObjetivo = nombreEscenarioObjetivo;
    handoff::menuDeRegreso = app().activeSceneName();  // a page opened here comes back here
    invoke("Salir", 1, [this] { Salir(); });
    menu::playFeedback(&kit::audioSource(object()), salirActividad);
}

void SubmenuResultadosScript::AnimacionSeleccionar(engine::Object* opcion) { kit::playState(opcion, "Seleccionar"); }

void SubmenuResultadosScript::SonidoCambiarIteracion() {
    menu::playFeedback(&kit::audioSource(object()), cambiarIteracion);
}

void SubmenuResultadosScript::Salir() { app().loadScene(escenarioObjetivo); }

}  // namespace ondrel
