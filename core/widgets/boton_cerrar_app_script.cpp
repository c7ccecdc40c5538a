/*
 * Passes its own clip to the base's open on a press.
 */
#include "core/widgets/boton_cerrar_app_script.h"

namespace ondrel {

void botonCerrarAppScript::Down() { open("Boton salir down", TerminarActividad); }

}  // namespace ondrel
