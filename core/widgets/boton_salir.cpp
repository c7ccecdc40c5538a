#include "core/widgets/boton_salir.h"

#include "core/widgets/ui_kit.h"

namespace ondrel {

// The dialog covers the button at once, so it keeps its normal look.
void botonSalir::Down() {
    playTerminar();
    kit::playState(modalSalir.get(), "AbrirModal");
    look(1, colorNormal);
}

}  // namespace ondrel
