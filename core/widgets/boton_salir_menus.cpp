#include "core/widgets/boton_salir_menus.h"

#include "core/data/handoff.h"
#include "core/widgets/menu_helpers.h"
#include "engine/core/app.h"

namespace ondrel {

void botonSalirMenus::Down() {
    playTerminar();
    look(1.05f, colorPresionado);
    menu::fadeOutBlocking(menu::faderOr(fader.get()));
    invoke("Salir", 1.0, [this] { Salir(); });
}

void botonSalirMenus::Salir() {
    handoff::ultimaActividad = UltimaActividad;
    app().loadScene(escenarioObjetivo);
}

}  // namespace ondrel
