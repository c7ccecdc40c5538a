/*
 * Fills the general results screen from the diary, the scores and the star counts kept in the
 * preferences. start() handles the diary first and the area tables second, each with its own error
 * handling, so one unreadable source does not empty the other half. An area's figures are computed
 * without touching a widget by calcularTablaArea; LlenarTabla then copies them to the labels and
 * bars. The star's colour comes last, because it depends on what the bars show once their values
 * are set.
 */
#include "reports/resultados_generales_script.h"

#include <exception>
#include <optional>
#include <string_view>

#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/diario_data_service.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/storage/prefs_store.h"
#include "engine/text/number_format.h"

namespace ondrel {
namespace {

// Bar 2 of self-esteem divides by 25; the other areas by twice their count.
int divisorBarra2(int apartado, int n) { return apartado == 0 ? 25 : 2 * n; }

// The total must not be zero; callers make sure of that. The result is not capped, so 15 of 6
// gives 250, and halves go to the even side: 1 of 8 is 12.5 and gives 12.
int porcentaje(int parte, int total) {
    return engine::roundHalfToEven(static_cast<float>(parte) / static_cast<float>(total) * 100.0f);
}

// guardada is the key searched for in the diary, serie the start of the name shown for the chart
// series.
struct Emocion {
    std::string_view guardada, serie;
};
// The order is shared with the chart's series and with the labels array in LlenarGrafica, which
// are all indexed together. Moving an entry here alone would put counts under the wrong emotion.
constexpr Emocion kEmociones[] = {
    {"Alegre", "Alegría: "}, {"Enojado", "Enojo: "}, {"Miedoso", "Miedo: "}, {"Triste", "Tristeza: "}};

std::string cuentaYParte(int cuenta, float parte) {
    return std::to_string(cuenta) + " (" + engine::formatF(parte, 1) + "%)";
}

}  // namespace

// Activities without a score still count in the divisor: bests of 1000, 500 and 0 in an area of
// five give 1500 / 5 = 300.
TablaArea calcularTablaArea(int apartado, Calificacion_DataService& scores) {
    TablaArea t;
    const AreaInfo* area = findArea(apartado);
    // Stops an unknown area, and also keeps n above zero for the divisions below.
    if (!area || area->activityCount <= 0) return t;
    const int n = area->activityCount;
    int hechas = 0, perfectas = 0, estrellas = 0;
    float suma = 0;
    for (int k = 0; k < n; ++k) {
        if (scores.ActividadHecha(apartado, k)) {
            ++hechas;
            const int mejor = scores.GetPuntajeMaximo(apartado, k);
            suma += static_cast<float>(mejor);
            perfectas += mejor == 1000;
        }
        // Stars are read apart from the scores, so an activity with stars but no recorded score
        // still adds to the total while hechas stays put.
        if (const ActivityInfo* a = findActivity(apartado, k))
            estrellas += engine::PrefsStore::current().getInt(estrellasKey(a->keyStem), 0);
    }
    const std::string sufijo = std::string(1, '/').append(std::to_string(n));
    t.promedio = std::to_string(engine::roundHalfToEven(suma / static_cast<float>(n))) + "/1000";
    t.realizadas = std::to_string(hechas) + sufijo;
    t.terminadas = std::to_string(perfectas) + sufijo;
    t.estrellas = std::to_string(estrellas) + "/" + std::to_string(5 * n);
    t.meta = std::to_string(estrellas) + "/" + std::to_string(divisorBarra2(apartado, n)) + " ★";
    // With five activities, one perfect and one star, the bars are 1/5 = 20, 1/10 = 10 and 1/25 =
    // 4. Bar 2 passes 100 once the stars exceed its goal.
    t.barras = {porcentaje(perfectas, n), porcentaje(estrellas, divisorBarra2(apartado, n)),
                porcentaje(estrellas, 5 * n)};
    return t;
}

ColoresEstrella coloresEstrella(int barrasLlenas) {
    using engine::Color;
    switch (barrasLlenas) {
        case 3:
            return {Color::bytes(255, 200, 0), Color::bytes(70, 55, 0)};
        case 2:
            return {Color::bytes(0, 165, 210), Color::bytes(0, 60, 77)};
        case 1:
            return {Color::bytes(0, 210, 20), Color::bytes(0, 60, 77)};
        default:
            return {Color::bytes(100, 100, 100), Color::bytes(50, 50, 50)};
    }
}

void ResultadosGeneralesScript::start() {
    try {
        Diario_DataService diario("OndrelDB.db");
        LlenarGrafica(diario);
    } catch (const std::exception& e) {
        engine::Log::write(std::string("General results: diary chart not filled: ") + e.what());
    }
    // The optional lets the service be built inside the try block and still be alive for the loop
    // after it.
    std::optional<Calificacion_DataService> scores;
    try {
        scores.emplace("OndrelDB.db");
    } catch (const std::exception& e) {
        engine::Log::write(std::string("General results: scores not readable: ") + e.what());
        return;
    }
    for (Area& a : areas) {
        // Caught per table, so a failure in one area leaves the remaining ones to be filled.
        try {
            LlenarTabla(a, *scores);
        } catch (const std::exception& e) {
            engine::Log::write("General results: table " + std::to_string(a.apartado) + " not filled: " + e.what());
        }
    }
}

void ResultadosGeneralesScript::LlenarGrafica(Diario_DataService& diario) {
    // Indices 0 to 3 are used below without further checks, so fewer than four series ends the
    // fill here.
    if (!graficaData || graficaData->series.size() < 4) {
        engine::Log::write("General results: the emotions chart needs four series");
        return;
    }
    // Old points are dropped first; otherwise a second call would add to them.
    for (auto& s : graficaData->series) s.data.clear();
    graficaData->categories.clear();
    std::array<int, 4> cuentas{};
    const bool hay = diario.ExisteRegistro();
    if (hay) {
        graficaData->categories.push_back("0");
        for (size_t i = 0; i < 4; ++i) {
            cuentas[i] = static_cast<int>(diario.BuscarRegistrosGenerales(std::string(kEmociones[i].guardada)).size());
            graficaData->series[i].addData(static_cast<float>(cuentas[i]));
        }
    } else {
        if (textoAdvertencia) textoAdvertencia->setActive(true);
        graficaData->series[0].addData(0);
        graficaData->categories.push_back("");
    }
    // The total is the sum of these four counts, not of all diary entries, so the shares are
    // relative to the four emotions alone.
    const int total = cuentas[0] + cuentas[1] + cuentas[2] + cuentas[3];
    const std::array<engine::Handle<engine::Text>, 4> labels = {textoAlegria, textoEnojo, textoMiedo, textoTristeza};
    for (size_t i = 0; i < 4; ++i) {
        // The guard avoids a division by zero, which would put NaN in the texts. Three of seven
        // gives 42.857, written as 42.9.
        const float parte = total > 0 ? static_cast<float>(cuentas[i]) * (100.0f / static_cast<float>(total)) : 0.0f;
        graficaData->series[i].name = std::string(kEmociones[i].serie) + cuentaYParte(cuentas[i], parte);
        // A zero count reads "0 (0%)" in the label but "0 (0.0%)" in the series name.
        if (labels[i]) labels[i]->text = cuentas[i] > 0 ? cuentaYParte(cuentas[i], parte) : "0 (0%)";
    }
    // A pie takes no series without a value: with an empty diary the notice stands in for it.
    if (!hay) {
        engine::Log::write("General results: the diary is empty, the chart is hidden");
        if (grafica) grafica->object().setActive(false);
        return;
    }
    if (grafica) grafica->UpdateChart();
}

void ResultadosGeneralesScript::LlenarTabla(Area& area, Calificacion_DataService& scores) {
    const TablaArea t = calcularTablaArea(area.apartado, scores);
    if (area.puntajeMaximoPromedio) area.puntajeMaximoPromedio->text = t.promedio;
    if (area.totalActividadesRealizadas) area.totalActividadesRealizadas->text = t.realizadas;
    if (area.totalActividadesTerminadas) area.totalActividadesTerminadas->text = t.terminadas;
    if (area.estrellasObtenidas) area.estrellasObtenidas->text = t.estrellas;
    if (area.metaEstrellas) area.metaEstrellas->text = t.meta;
    int llenas = 0;
    for (size_t i = 0; i < 3; ++i) {
        engine::Slider* bar = area.barraLogro[i].get();
        // A missing bar is skipped together with its value label and does not count as full.
        if (!bar) continue;
        bar->setValue(static_cast<float>(t.barras[i]));
        // The value is read back from the slider, so the label shows the clamped figure: a
        // computed 250 reads 100% and counts as a full bar.
        const int shown = engine::roundHalfToEven(bar->value());
        llenas += shown == 100;
        if (area.logroValor[i]) area.logroValor[i]->text = std::to_string(shown) + "%";
        if (area.apartado == 4)
            engine::Log::write("Logro " + std::to_string(i + 1) + " Habilidades = " + std::to_string(shown));
    }
    const ColoresEstrella c = coloresEstrella(llenas);
    if (area.estrella) area.estrella->color = c.estrella;
    if (area.estrellaContorno) area.estrellaContorno->color = c.contorno;
}

}  // namespace ondrel
