#include "core/widgets/modal_guardar_script.h"

namespace ondrel {

// Hands confirm and back to the screen through two optional callbacks.
void ModalGuardarScript::Confirmar() {
    setButtons(false);
    if (alConfirmar) alConfirmar();
}

void ModalGuardarScript::Regresar() {
    if (alRegresar) alRegresar();
}

}  // namespace ondrel
