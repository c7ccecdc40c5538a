/*
 * The sound and the pressed look come before the fade, since nothing of the screen runs until it
 * has ended.
 */
#include "core/widgets/boton_salir_menus.h"

#include "core/widgets/menu_helpers.h"
#include "engine/core/app.h"

namespace ondrel {

void botonSalirMenus::Down() {
    playTerminar();
    look(1.05f, colorPresionado);
    menu::fadeOutBlocking(menu::faderOr(fader.get()));
    Salir();
}

void botonSalirMenus::Salir() { menu::salirAceptado(app(), escenarioObjetivo, UltimaActividad); }

}  // namespace ondrel
