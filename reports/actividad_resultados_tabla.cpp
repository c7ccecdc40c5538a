/*
 * Maps an apartado and actividad pair to what the history pages show and log. Names, stars and
 * best scores go through the catalogue: findActivity gives the entry, its key stem gives the
 * preference key, and a pair it does not hold ends in an empty or zero result. The submenu depends
 * on the area index alone, and the dates come from the score service, read row by row through
 * fechaDe.
 */
#include "reports/actividad_resultados_tabla.h"

#include <array>
#include <string_view>

#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"

namespace ondrel::reportes {
namespace {

// Indexed by apartado, so the order is fixed: 0 is Autoestima and 4 is Habilidades sociales.
// kSubmenus below follows the same order.
constexpr std::array<std::string_view, 5> kAreaLog = {"Autoestima", "Reconocimiento de emociones",
                                                      "Literalidad y sarcasmo", "Comunicacion", "Habilidades sociales"};

constexpr std::array<std::string_view, 5> kSubmenus = {"SubmenuResultadosAutoestima", "SubmenuResultadosReconocimiento",
                                                       "SubmenuResultadosLiteralidad", "SubmenuResultadosComunicacion",
                                                       "SubmenuResultadosHabilidadesSociales"};

// The log lines name the activities without accents, and the drawing one by its older name.
struct LogLabel {
    int apartado, actividad;
    std::string_view label;
};
constexpr LogLabel kLogLabels[] = {
    {0, 3, "Me resulta dificil"},
    {0, 9, "Y como esta tu autoestima"},
    {0, 10, "Dibuja tu autoestima"},
    {3, 0, "Escuchar informacion personal"},
    {3, 1, "Consejos para responder informacion personal"},
    {4, 1, "Distancia en la conversacion"},
    {4, 2, "Buenos dias"},
};

std::string logLabel(const ActivityInfo& a) {
    // A listed pair replaces the catalogue name in the log only: 4, 2 is logged as "Buenos dias".
    // A pair not listed keeps its catalogue name.
    for (const LogLabel& l : kLogLabels)
        if (l.apartado == a.apartado && l.actividad == a.actividad) return std::string(l.label);
    return std::string(a.name);
}

std::string logPrefix(const ActivityInfo& a) {
    // The index is not checked here, so the entry's apartado must lie in 0..4.
    return std::string(kAreaLog[static_cast<size_t>(a.apartado)]) + " - " + logLabel(a);
}

constexpr bool esDibujo(int apartado, int actividad) { return apartado == 0 && actividad == 10; }

}  // namespace

std::string nombreActividad(int apartado, int actividad) {
    const ActivityInfo* a = findActivity(apartado, actividad);
    return a ? std::string(a->name) : std::string();
}

std::string submenuDeApartado(int apartado) {
    if (apartado < 0 || apartado >= static_cast<int>(kSubmenus.size())) return {};
    return std::string(kSubmenus[static_cast<size_t>(apartado)]);
}

int estrellas(int apartado, int actividad) {
    const ActivityInfo* a = findActivity(apartado, actividad);
    if (!a) return 0;
    const int n = engine::PrefsStore::current().getInt(estrellasKey(a->keyStem), 0);
    engine::Log::write(logPrefix(*a) + " - Estrellas= " + std::to_string(n));
    return n;
}

int puntajeMaximo(int apartado, int actividad) {
    const ActivityInfo* a = findActivity(apartado, actividad);
    if (!a) return 0;
    // Tested before the preference read, so the drawing activity's log line carries its label
    // alone, with no number.
    if (esDibujo(apartado, actividad)) {
        engine::Log::write(logPrefix(*a));
        return 9999;
    }
    const int n = engine::PrefsStore::current().getInt(maxScoreKey(a->keyStem), 0);
    engine::Log::write(logPrefix(*a) + " - puntaje maximo= " + std::to_string(n));
    return n;
}

std::optional<engine::DateTime> fechaDe(const calificacion_actividades& row) {
    auto d = engine::parseFecha(row.Fecha);
    if (!d)
        engine::Log::write("Score row skipped, unreadable date: ID=" + std::to_string(row.ID) + ", Fecha=" + row.Fecha);
    return d;
}

std::vector<engine::DateTime> fechasRegistradas(Calificacion_DataService& scores, int apartado, int actividad) {
    std::vector<engine::DateTime> out;
    // The service takes actividad before apartado, the reverse of this function. The pattern names
    // no month, so the whole history is asked for, unlike the chart's query.
    for (const auto& row : scores.ConseguirCalificaciones(actividad, apartado, "%/%"))
        if (auto d = fechaDe(row)) out.push_back(*d);
    return out;
}

}  // namespace ondrel::reportes
