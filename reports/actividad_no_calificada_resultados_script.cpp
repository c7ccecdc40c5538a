/*
 * Fills the page once at start from the stored stars and the dates recorded for the activity, then
 * waits for the finish action. The area and activity come from the handoff values, so these must
 * be set before the scene loads. Finishing plays a sound, fades out and loads the results menu
 * after a delay.
 */
#include "reports/actividad_no_calificada_resultados_script.h"

#include <exception>
#include <string>

#include "core/data/calificacion_data_service.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "reports/actividad_resultados_tabla.h"

namespace ondrel {

void ActividadNoCalificadaResultadosScript::start() {
    EscenarioObjetivoSalir();
    // Stars and heading are set before the scores are opened, so they show even when reading those
    // throws.
    if (textoEstrellasObtenidas)
        textoEstrellasObtenidas->text = "Estrellas: " + std::to_string(reportes::estrellas(apartado, actividad));
    if (textoCabecera) textoCabecera->text = "Resultados: " + reportes::nombreActividad(apartado, actividad);
    try {
        calificacionesTabla = std::make_shared<Calificacion_DataService>("OndrelDB.db");
        const auto fechas = reportes::fechasRegistradas(*calificacionesTabla, apartado, actividad);
        if (textoCantidadDeVecesRealizada)
            textoCantidadDeVecesRealizada->text = "Cantidad de veces realizada: " + std::to_string(fechas.size());
        // With no dates, front() and back() would be undefined; both date labels keep the text the
        // scene gave them.
        if (fechas.empty()) return;
        if (textoPrimeraVezRealizada)
            textoPrimeraVezRealizada->text = "Primera vez realizada: " + engine::formatFecha(fechas.front());
        if (textoUltimaVezRealizada)
            textoUltimaVezRealizada->text = "Última vez realizada: " + engine::formatFecha(fechas.back());
    } catch (const std::exception& e) {
        engine::Log::write(std::string("History page: scores not readable: ") + e.what());
    }
}

void ActividadNoCalificadaResultadosScript::onDestroy() { calificacionesTabla.reset(); }

void ActividadNoCalificadaResultadosScript::EscenarioObjetivoSalir() {
    const std::string target = reportes::submenuDeApartado(apartado);
    // An area without a submenu leaves the button's own target in place.
    if (botonSalir && !target.empty()) botonSalir->escenarioObjetivo = target;
}

void ActividadNoCalificadaResultadosScript::Terminar() {
    menu::playFeedback(&kit::audioSource(object()), sonidoRegresar);
    menu::fadeOutBlocking(menu::faderOr(fader.get()));
    // The scene change is deferred by 1, not made within this call.
    invoke("Salir", 1, [this] { Salir(); });
}

void ActividadNoCalificadaResultadosScript::Salir() { app().loadScene("SubmenuResultados"); }

}  // namespace ondrel
