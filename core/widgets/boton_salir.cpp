#include "core/widgets/boton_salir.h"

#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "engine/audio/audio_source.h"

namespace ondrel {

// The dialog covers the button at once, so it keeps its normal look.
void botonSalir::Down() {
    menu::playOpening(modalSalir.get(), audioS.get(), TerminarActividad);
    menu::abrirDialogo(modalSalir.get());
    look(1, colorNormal);
}

}  // namespace ondrel
