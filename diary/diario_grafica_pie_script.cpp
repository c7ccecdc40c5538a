/*
 * Counts a month's entries per emotion and hands the chart one category with one value per series,
 * so each series becomes a slice. The base class opens the diary service before it calls
 * LlenarGrafica, and an exception from a query passes up to Llenar, which logs it.
 */
#include "diary/diario_grafica_pie_script.h"

#include <array>

#include "charts/chart.h"
#include "charts/options.h"
#include "charts/series_data.h"
#include "core/data/diario_data_service.h"
#include "diary/diario_mes.h"
#include "engine/core/log.h"
#include "engine/text/number_format.h"

namespace ondrel {
namespace {

// Series order of the month charts.
constexpr std::array<const char*, 4> kEmociones = {"Alegre", "Enojado", "Miedoso", "Triste"};
constexpr std::array<const char*, 4> kPrefijos = {"Alegría: ", "Enojo: ", "Miedo: ", "Tristeza: "};

}  // namespace

void DiarioGraficaPieScript::LlenarGrafica() {
    daysInMonth = engine::daysInMonth(date.year, date.month);
    // Also puts back the month's chart title, which the branch for an empty month below replaces.
    ActualizarTextoFecha();
    if (!graficaData || graficaData->series.size() < 4) {
        engine::Log::write("Diario: la gráfica de pastel necesita cuatro series");
        return;
    }
    vaciar();
    const std::string mes = diario::patronMes(date);
    std::array<int, 4> n{};
    if (diarioTabla->ExisteRegistroEnMes(mes)) {
        graficaData->categories.push_back("0");
        for (size_t i = 0; i < 4; ++i) {
            n[i] = static_cast<int>(diarioTabla->BuscarRegistrosEnFecha(kEmociones[i], mes).size());
            graficaData->series[i].addData(static_cast<float>(n[i]));
        }
    } else {
        if (graficaOpciones) graficaOpciones->title.mainTitle = "No se encontraron registros en el mes";
        // Every slice holds a zero, so the pie draws an empty month without a gap in its data.
        for (size_t i = 0; i < 4; ++i) graficaData->series[i].addData(0);
        graficaData->categories.push_back("");
    }
    const int total = n[0] + n[1] + n[2] + n[3];
    for (size_t i = 0; i < 4; ++i) {
        // Counts of 3, 1, 0 and 3 make a total of 7, so the first share is 300.0 / 7, written as
        // 42.9%. An empty month would divide by zero and gets 0 instead.
        const double share = total > 0 ? n[i] * 100.0 / total : 0.0;
        graficaData->series[i].name = kPrefijos[i] + std::to_string(n[i]) + " (" + engine::formatF(share, 1) + "%)";
    }
    if (grafica) grafica->UpdateChart();
}

}  // namespace ondrel
