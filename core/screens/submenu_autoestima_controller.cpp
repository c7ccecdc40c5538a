/*
 * Turns each of the menu's three button releases into a scene load; the literal names must match
 * scenes registered with the app.
 */
#include "core/screens/submenu_autoestima_controller.h"

#include "engine/core/app.h"

namespace ondrel {

void SubMenuAutoestimaController::ReleaseBotonCrearPersonaje() { app().loadScene("Autoestima_CrearPerfil"); }
void SubMenuAutoestimaController::ReleaseBotonGusta() { app().loadScene("Autoestima_Gusta"); }
void SubMenuAutoestimaController::ReleaseBotonCrearPrefiero() { app().loadScene("Autoestima_Prefiero"); }

}  // namespace ondrel
