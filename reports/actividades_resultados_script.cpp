/*
 * Shows one activity's history a month at a time. start() opens the score service, sets the month
 * from the clock, then fills the arrows, the chart and the labels; cambiarFecha() moves the month
 * and redoes the chart and arrows. The field date is the shared state: the month text, the arrow
 * limits and the chart query all read it, so it must be set before they run. A failure of the
 * score service is logged and the page carries on without its rows.
 */
#include "reports/actividades_resultados_script.h"

#include <array>
#include <exception>
#include <string_view>

#include "core/data/calificacion_data_service.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "reports/actividad_resultados_tabla.h"

namespace ondrel {
namespace {

// Indexed by month minus 1. These capitalised names serve the month label, while the chart title
// takes its month name from engine::nombreMes.
constexpr std::array<std::string_view, 12> kMeses = {"Enero",      "Febrero", "Marzo",     "Abril",
                                                     "Mayo",       "Junio",   "Julio",     "Agosto",
                                                     "Septiembre", "Octubre", "Noviembre", "Diciembre"};

std::string dosDigitos(int n) { return std::string(n < 10 ? "0" : "").append(std::to_string(n)); }

// The main title of a month.
std::string tituloDelMes(int mes) { return "Puntaje obtenido en el mes de " + std::string(engine::nombreMes(mes)); }

bool mismoMes(const engine::DateTime& a, const engine::DateTime& b) { return a.year == b.year && a.month == b.month; }

}  // namespace

void ActividadesResultadosScript::start() {
    // If the constructor throws, the pointer stays null: the chart shows its empty month, and the
    // labels fed by the catalogue and preferences are still filled.
    try {
        calificacionesTabla = std::make_shared<Calificacion_DataService>("OndrelDB.db");
    } catch (const std::exception& e) {
        engine::Log::write(std::string("History page: scores not readable: ") + e.what());
    }
    EscenarioObjetivoSalir();
    date = engine::Clock::current().now();
    // Every month has a day 1, so stepping by whole months lands on a day that exists.
    date.day = 1;
    ActualizarTextoFecha();
    ActualizarFlechas();
    LlenarGrafica();

    // Any star means the full 1000 is shown and the stored best is not read: with 1 star and a
    // stored 700 the label says 1000.
    const int stars = reportes::estrellas(apartado, actividad);
    if (textoPuntajeMaximo)
        textoPuntajeMaximo->text = "Puntaje máximo obtenido: " +
                                   (stars != 0 ? std::string("1000")
                                               : std::to_string(reportes::puntajeMaximo(apartado, actividad)));
    if (textoCantidadEstrellas)
        textoCantidadEstrellas->text = "Estrellas: " + std::to_string(reportes::estrellas(apartado, actividad));
    if (textoCabecera) textoCabecera->text = "Resultados: " + reportes::nombreActividad(apartado, actividad);
    if (!calificacionesTabla) return;
    try {
        const auto fechas = reportes::fechasRegistradas(*calificacionesTabla, apartado, actividad);
        const size_t n = fechas.size();
        if (textoVecesTerminada)
            textoVecesTerminada->text = "Actividad realizada " + std::to_string(n) + (n == 1 ? " vez" : " veces");
        // With no readable rows the label keeps the text the scene gave it. back() is the last row
        // by ID, which need not be the latest calendar date.
        if (!fechas.empty() && textoUltimaVezRealizada)
            textoUltimaVezRealizada->text = "Última vez realizada " + engine::formatFecha(fechas.back());
    } catch (const std::exception& e) {
        engine::Log::write(std::string("History page: scores not readable: ") + e.what());
    }
}

void ActividadesResultadosScript::onDestroy() { calificacionesTabla.reset(); }

void ActividadesResultadosScript::EscenarioObjetivoSalir() {
    const std::string target = reportes::submenuDeApartado(apartado);
    if (botonSalir && !target.empty()) botonSalir->escenarioObjetivo = target;
}

void ActividadesResultadosScript::ActualizarTextoFecha() {
    // A month of 0 wraps to a huge unsigned value, so the single comparison below rejects both
    // ends of the range.
    const size_t m = static_cast<size_t>(date.month - 1);
    if (m >= kMeses.size()) return;
    if (textoFecha) textoFecha->text = std::string(kMeses[m]) + " - " + std::to_string(date.year);
    if (graficaOptions) graficaOptions->title.mainTitle = tituloDelMes(date.month);
}

void ActividadesResultadosScript::ActualizarFlechas() {
    const bool primero = date.year < 2019 || (date.year == 2019 && date.month <= 8);
    if (flechaIzquierda) primero ? flechaIzquierda->Disable() : flechaIzquierda->Enable();
    const engine::DateTime hoy = engine::Clock::current().now();
    // The second test covers a shown month later than today's, which mismoMes alone would let step
    // further ahead.
    const bool actual = mismoMes(date, hoy) || date > hoy;
    if (flechaDerecha) actual ? flechaDerecha->Disable() : flechaDerecha->Enable();
}

void ActividadesResultadosScript::LlenarGrafica() {
    ActualizarTextoFecha();
    if (!graficaData || graficaData->series.empty()) {
        engine::Log::write("History page: the chart has no series");
        return;
    }
    charts::Series& serie = graficaData->series[0];
    serie.data.clear();
    graficaData->categories.clear();
    std::vector<calificacion_actividades> rows;
    if (calificacionesTabla) {
        try {
            // The month is padded to two digits, giving "%03/2020%" for March 2020. Unpadded,
            // January's "1/2020" would also be found inside November's "11/2020".
            rows = calificacionesTabla->ConseguirCalificaciones(actividad, apartado,
                                                                std::string(1, '%')
                                                                    .append(dosDigitos(date.month))
                                                                    .append("/")
                                                                    .append(std::to_string(date.year))
                                                                    .append("%"));
        } catch (const std::exception& e) {
            engine::Log::write(std::string("History page: scores not readable: ") + e.what());
        }
    }
    // One point per run of rows of the same day: the day's best score.
    std::string dia = "~";
    int mejor = 0;
    for (const auto& row : rows) {
        // The day's formatted date is sought in the raw Fecha, which includes the time. Scores
        // 300, 800 and 500 on 05/03/2020 start a point at 300, raise it to 800 and leave it there.
        if (row.Fecha.find(dia) != std::string::npos) {
            if (row.Puntaje > mejor) {
                mejor = row.Puntaje;
                serie.data.back()->value = static_cast<float>(mejor);
            }
            continue;
        }
        const auto d = reportes::fechaDe(row);
        // An unreadable row leaves dia and mejor as they are, so the run of the same day can
        // continue after it.
        if (!d) continue;
        dia = engine::formatFecha(*d);
        mejor = row.Puntaje;
        serie.addData(static_cast<float>(mejor));
        graficaData->categories.push_back(std::to_string(d->day));
    }
    // The title is chosen before the placeholder point is added, because it depends on the series
    // still being empty.
    if (graficaOptions)
        graficaOptions->xAxis.title = serie.data.empty() ? "No se encontraron registros en el mes" : "Día del mes";
    if (serie.data.empty()) {
        serie.addData(0);
        graficaData->categories.push_back("");
    }
    if (grafica) grafica->UpdateChart();
}

void ActividadesResultadosScript::cambiarFecha(bool adelante) {
    // The limits are not checked here; they lie in the enabled state that ActualizarFlechas gives
    // the arrows.
    date = engine::addMonths(date, adelante ? 1 : -1);
    LlenarGrafica();
    ActualizarFlechas();
    menu::playFeedback(&kit::audioSource(object()), sonidoFlecha);
}

void ActividadesResultadosScript::Terminar() {
    menu::playFeedback(&kit::audioSource(object()), sonidoRegresar);
    menu::fadeOutBlocking(menu::faderOr(fader.get()));
    invoke("Salir", 1, [this] { Salir(); });
}

// Leads to the general results menu whatever the area; the area's own submenu is only set on
// botonSalir.
void ActividadesResultadosScript::Salir() { app().loadScene("SubmenuResultados"); }

}  // namespace ondrel
