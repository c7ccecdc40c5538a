/*
 * Gives a pressed button its selected look by recolouring its picture and outline, then stops it
 * from receiving hits.
 */
#include "core/screens/menu_opciones_boton_imagen_r.h"

#include "core/widgets/widget_helpers.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

// An Image takes precedence over a SpriteRenderer; a null object or one with neither is left
// alone.
void tintSprite(engine::Object* o, const engine::Color& c) {
    if (!o) return;
    if (auto* i = o->getComponent<engine::Image>())
        i->color = c;
    else if (auto* s = o->getComponent<engine::SpriteRenderer>())
        s->color = c;
}

}  // namespace

void MenuOpcionesBotonImagenR::down() {
    tintSprite(imagen.get(), colorImagenSeleccionado);
    tintSprite(contorno.get(), colorContornoSeleccionado);
    setHitTestable(&object(), false);
}

}  // namespace ondrel
