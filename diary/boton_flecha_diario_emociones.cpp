/*
 * Switches a diary arrow on or off as a whole, changing hit testing, animation and the flag
 * together.
 */
#include "diary/boton_flecha_diario_emociones.h"

#include "core/widgets/widget_helpers.h"

namespace ondrel {

void botonFlechaDiarioEmociones::setHitTesting(bool on) {
    setHitTestable(&object(), on);
    setHitTestable(fondo.get(), on);
}

void botonFlechaDiarioEmociones::Disable() {
    setHitTesting(false);
    if (anim) anim->play("Deshabilitar");
    habilitado = false;
}

void botonFlechaDiarioEmociones::Enable() {
    setHitTesting(true);
    if (anim) anim->play("Habilitar");
    habilitado = true;
}

void botonFlechaDiarioEmociones::onPointerClick(engine::PointerEvent&) {
    // The image is tested as well as the flag, because its hit testing can be switched off without
    // Disable.
    if (habilitado && ownImageHitTestable(object())) onClick.invoke(*this);
}

}  // namespace ondrel
