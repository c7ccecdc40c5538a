#pragma once
// History page of an ungraded activity: the stars, the times done and the
// first and last dates. Only reads.
#include <memory>

#include "core/data/handoff.h"
#include "core/widgets/boton_salir_menus.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace ondrel {

class Calificacion_DataService;

class ActividadNoCalificadaResultadosScript : public engine::Component {
public:
    // Which activity to show: written by the area results submenu
    // (core/data/handoff.h).
    static inline const int& actividad = handoff::reporteActividad;
    static inline const int& apartado = handoff::reporteApartado;

    engine::Handle<engine::Text> textoCabecera, textoPrimeraVezRealizada, textoUltimaVezRealizada,
        textoCantidadDeVecesRealizada, textoEstrellasObtenidas;
    engine::Handle<botonSalirMenus> botonSalir;
    engine::Handle<engine::Object> fader;
    std::shared_ptr<engine::AudioClip> sonidoRegresar;

    void start() override;
    void onDestroy() override;

    void EscenarioObjetivoSalir();
    void Terminar();
    void Salir();

private:
    std::shared_ptr<Calificacion_DataService> calificacionesTabla;
};

}  // namespace ondrel
