#pragma once
// An area results submenu: one card per activity of the area, each leading
// to the activity's history page. The card of an activity never done shows
// its notice and takes no taps; every visit recomputes this.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"

namespace ondrel {

class SubmenuResultadosActividades : public engine::Component {
public:
    // One activity's card: its notice ("<word>Texto") and its image ("<word>Boton").
    struct Tarjeta {
        engine::Handle<engine::Object> texto;
        engine::Handle<engine::Image> boton;
    };

    engine::Handle<engine::Object> fader;
    std::vector<Tarjeta> tarjetas;  // the area's activities, in card order
    std::shared_ptr<engine::AudioClip> cambiarIteracion, select;
    int Apartado = 0;
    std::string escenarioObjetivo;

    void start() override;

    void SeleccionarOpcion(const std::string& nombreEscenarioObjetivo);
    void AnimacionSeleccionar(engine::Object* opcion);
    void SonidoCambiarIteracion();
    void Salir();
    // Both history pages' process-wide values.
    static void setApartado(int apartado);
    static void setActividad(int actividad);
};

// The word that names an activity's card objects ("YoSoy", "Contacto");
// empty outside the table.
std::string_view palabraActividad(int apartado, int actividad);

}  // namespace ondrel
