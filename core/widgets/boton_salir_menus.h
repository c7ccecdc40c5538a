#pragma once
// The back button of menus and report pages: fades out and, a second
// later, goes to `escenarioObjetivo` with `UltimaActividad` as the next
// submenu's card; nothing of the screen runs in between. Both fields are
// read when it is pressed, so a screen may set them when it starts.
#include <string>

#include "core/widgets/boton_salir_base.h"

namespace ondrel {

class botonSalirMenus : public BotonSalirBase {
public:
    engine::Handle<engine::Object> fader;  // the scene's "Fader" when empty
    int UltimaActividad = 0;
    std::string escenarioObjetivo;

    void Down();
    void Salir();
};

}  // namespace ondrel
