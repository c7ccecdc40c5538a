/*
 * Starts the fade for whichever object carries the component; the name check comes after it and
 * guards only the disabling.
 */
#include "core/widgets/boton_continuar_opciones.h"

#include "core/widgets/boton.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/object.h"

namespace ondrel {

void BotonContinuarOpciones::Release() {
    kit::playState(Fader.get(), "Fade_out_rapido");
    if (object().name() != "BotonContinuar") return;
    if (auto* b = object().getComponent<Boton>()) b->Disable();
}

}  // namespace ondrel
