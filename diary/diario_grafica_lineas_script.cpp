/*
 * Fills the monthly line chart of the diary with one line per emotion and a point for each day
 * that has entries. LlenarGrafica() reads the month once, llenarDias() turns it into points, and
 * layout() widens the chart by the number of days found before it is redrawn. mostrar() hides or
 * shows a line afterwards without touching its data.
 */
#include "diary/diario_grafica_lineas_script.h"

#include <algorithm>
#include <array>

#include "charts/chart.h"
#include "charts/options.h"
#include "charts/series_data.h"
#include "core/data/diario_data_service.h"
#include "diary/diario_mes.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

// The position here is the series index in the chart, so the order must match the chart's four
// series.
constexpr std::array<const char*, 4> kEmociones = {"Alegre", "Enojado", "Miedoso", "Triste"};
constexpr float kSinRegistros = 0.07f;  // keeps a day without that emotion just above the axis

}  // namespace

void DiarioGraficaLineasScript::LlenarGrafica() {
    ActualizarTextoFecha();
    daysInMonth = engine::daysInMonth(date.year, date.month);
    if (!graficaData || graficaData->series.size() < 4) {
        engine::Log::write("Diario: la gráfica de líneas necesita cuatro series");
        return;
    }
    // Old points go first, since everything below only appends.
    vaciar();
    int days = 0;
    charts::Options* o = graficaOpciones.get();
    // One read of the month's rows answers every day's questions.
    const MesDelDiario mes = diarioTabla->LeerMes(diario::patronMes(date));
    if (!mes.vacio()) {
        days = llenarDias(mes);
        if (o) {
            o->yAxis.enableTitle = true;
            o->xAxis.title = "Día del mes";
        }
    } else {
        if (o) {
            o->xAxis.title = "No se encontraron registros en el mes";
            o->yAxis.enableTitle = false;
        }
        // An empty month still gets one zero point with a blank label.
        graficaData->series[0].addData(0);
        graficaData->categories.push_back("");
    }
    // Fifteen days fit without scrolling; 20 days with entries give 5 extra steps of width.
    layout(days > 15 ? days - 15 : 0);
    if (grafica) grafica->UpdateChart();
}

int DiarioGraficaLineasScript::llenarDias(const MesDelDiario& mes) {
    int days = 0;
    for (int d = 1; d <= daysInMonth; ++d) {
        const std::string dia = diario::patronDia(d, date);
        // Days without entries are left out, so the labels can jump from 3 to 7. Each day kept
        // adds one label and one value to all four series, which keeps them aligned.
        if (!mes.ExisteRegistroEnMes(dia)) continue;
        graficaData->categories.push_back(std::to_string(d));
        for (size_t i = 0; i < 4; ++i) {
            const int n = mes.ContarRegistrosEnFecha(kEmociones[i], dia);
            graficaData->series[i].addData(n >= 1 ? static_cast<float>(n) : kSinRegistros);
        }
        ++days;
    }
    return days;
}

void DiarioGraficaLineasScript::layout(int k) {
    const float kf = static_cast<float>(k);
    if (scrollContentGrafica) {
        SetRight(*scrollContentGrafica, -kPasoContenido * kf);
        SetLeft(*scrollContentGrafica, 0);
    }
    if (fondoGrafica) {
        fondoGrafica->anchoredPosition = {kFondoX + kPasoX * kf, kFondoY};
        fondoGrafica->setSize({kFondoAncho + kPasoAncho * kf, kFondoAlto});
    }
    // Scrolling is on only when the content was widened.
    if (scroll) scroll->horizontal = k > 0;
}

// `right` is the inset from the parent's right edge, hence the sign change: layout() passes a
// negative value to push the edge outwards.
void DiarioGraficaLineasScript::SetRight(engine::RectTransform& rt, float right) {
    rt.setOffsetMax({-right, rt.offsetMax().y});
}

void DiarioGraficaLineasScript::SetLeft(engine::RectTransform& rt, float left) {
    rt.setOffsetMin({left, rt.offsetMin().y});
}

void DiarioGraficaLineasScript::mostrar(size_t serie, engine::Toggle& t) {
    if (!graficaOpciones) return;
    auto& colores = graficaOpciones->plotOptions.dataColor;
    // Only the alpha changes, so the line keeps its colour and points for when it is shown again.
    if (serie < colores.size()) colores[serie].a = t.isOn() ? 1 : 0;
    if (grafica) grafica->UpdateChart();
}

}  // namespace ondrel
