/*
 * Sets the image's hit-testing and colour in one step; the inherited Down and Up then refuse
 * because of the hit-testing alone.
 */
#include "core/widgets/boton_flecha3.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace ondrel {

void botonFlecha3::Disable() { set(false, deshabilitado); }
void botonFlecha3::Enable() { set(true, normal); }

void botonFlecha3::set(bool on, const engine::Color& c) {
    if (auto* img = object().getComponent<engine::Image>()) {
        img->raycastTarget = on;
        img->color = c;
    }
}

}  // namespace ondrel
