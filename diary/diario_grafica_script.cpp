/*
 * Keeps the shown month, its label and its arrows in step with a chart that the derived page
 * draws. Opening the page and changing the month both write the label and the arrows first and
 * then call Llenar, so they stay right even when the diary cannot be read.
 */
#include "diary/diario_grafica_script.h"

#include <exception>

#include "charts/chart.h"
#include "charts/options.h"
#include "charts/series_data.h"
#include "core/data/diario_data_service.h"
#include "core/data/handoff.h"
#include "core/widgets/boton_flecha2_script.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "diary/diario_mes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/ui/text.h"

namespace ondrel {

void DiarioGraficaScript::start() {
    regreso_ = handoff::tomarRegreso(escenaAnterior());
    audioS = engine::Handle<engine::AudioSource>(&kit::audioSource(object()));
    date = diario::primerDiaDelMes(engine::Clock::current().now());
    ActualizarTextoFecha();
    ActualizarFlechas();
    Llenar();
}

void DiarioGraficaScript::onDestroy() { diarioTabla.reset(); }

void DiarioGraficaScript::Llenar() {
    try {
        // Opened once and kept for later months. If opening throws, the pointer stays empty and
        // the next month change tries again.
        if (!diarioTabla) diarioTabla = std::make_shared<Diario_DataService>("OndrelDB.db");
        LlenarGrafica();
    } catch (const std::exception& e) {
        engine::Log::write(std::string("No se pudo leer el diario: ") + e.what());
    }
}

void DiarioGraficaScript::cambiarFecha(bool adelante) {
    date = engine::addMonths(date, adelante ? 1 : -1);
    ActualizarTextoFecha();  // shown even when the month cannot be read
    ActualizarFlechas();
    Llenar();
    menu::playFeedback(audioS.get(), sonidoFlecha);
}

void DiarioGraficaScript::ActualizarTextoFecha() {
    if (textoFecha) textoFecha->text = diario::etiquetaMes(date);
    if (graficaOpciones) graficaOpciones->title.mainTitle = diario::tituloMes(date.month);
}

void DiarioGraficaScript::ActualizarFlechas() {
    diario::actualizarFlechas(flechaIzquierda.get(), flechaDerecha.get(), date);
}

void DiarioGraficaScript::Terminar() {
    if (saliendo_) return;
    // Set before the one second wait, so further taps neither replay the sound and fade nor
    // schedule a second scene load.
    saliendo_ = true;
    menu::playFeedback(audioS.get(), sonidoRegresar);
    kit::playState(fader.get(), "Fade_out_rapido");
    invoke("Salir", 1, [this] { app().loadScene(regreso_); });
}

void DiarioGraficaScript::vaciar() {
    // Drops the points but keeps the series themselves, with their names.
    for (size_t i = 0; i < graficaData->series.size() && i < 4; ++i) graficaData->series[i].data.clear();
    graficaData->categories.clear();
}

}  // namespace ondrel
