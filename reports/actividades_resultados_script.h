#pragma once
// History page of a graded activity: a month chart of the day's best
// scores with arrows to step through months, the best score, the stars,
// the times done and the last date. Only reads.
#include <memory>
#include <string>

#include "charts/chart.h"
#include "charts/options.h"
#include "charts/series_data.h"
#include "core/data/handoff.h"
#include "core/widgets/boton_flecha2_script.h"
#include "core/widgets/boton_salir_menus.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/datetime.h"
#include "engine/ui/text.h"

namespace ondrel {

class Calificacion_DataService;

class ActividadesResultadosScript : public engine::Component {
public:
    // Which activity to show: written by the area results submenu
    // (core/data/handoff.h).
    static inline const int& actividad = handoff::reporteActividad;
    static inline const int& apartado = handoff::reporteApartado;

    engine::Handle<engine::Text> textoCabecera, textoFecha, textoPuntajeMaximo, textoCantidadEstrellas,
        textoVecesTerminada, textoUltimaVezRealizada;
    engine::Handle<botonFlecha2Script> flechaIzquierda, flechaDerecha;
    engine::Handle<engine::Object> fader;
    engine::Handle<botonSalirMenus> botonSalir;
    engine::Handle<charts::Chart> grafica;
    engine::Handle<charts::Options> graficaOptions;
    engine::Handle<charts::SeriesData> graficaData;
    std::shared_ptr<engine::AudioClip> sonidoFlecha, sonidoRegresar;

    engine::DateTime date;  // first day of the month shown

    void start() override;
    void onDestroy() override;

    void EscenarioObjetivoSalir();
    void ActualizarTextoFecha();
    void ActualizarFlechas();
    void LlenarGrafica();
    void cambiarFecha(bool adelante);
    void Terminar();
    void Salir();

private:
    std::shared_ptr<Calificacion_DataService> calificacionesTabla;
};

}  // namespace ondrel
