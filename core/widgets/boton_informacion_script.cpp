/*
 * Passes its own clip to the base's open on a press.
 */
#include "core/widgets/boton_informacion_script.h"

namespace ondrel {

void botonInformacionScript::Down() { open("Boton informacion down", Click); }

}  // namespace ondrel
