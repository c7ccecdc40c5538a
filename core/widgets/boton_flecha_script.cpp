/*
 * Shows the arrow's condition by tinting two nested objects, and plays an animator state on press
 * and release. awake has to resolve the handles first, because paint and setHitTesting work
 * through them. Down and Up ask only the component's own image whether to answer.
 */
#include "core/widgets/boton_flecha_script.h"

#include "core/widgets/widget_helpers.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace ondrel {

void BotonFlechaScript::awake() {
    anim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>());
    flecha = engine::Handle<engine::Object>(object().child(0));
    // Without a flecha there is no circulo to look for, so its handle stays empty.
    circulo = engine::Handle<engine::Object>(flecha ? flecha->child(0) : nullptr);
    paint(normal);
}

void BotonFlechaScript::Down() {
    if (!ownImageHitTestable(object())) return;
    paint(seleccionado);
    if (anim) anim->play("Select");
}

void BotonFlechaScript::Up() {
    // Disable may come while the arrow is held; the release must then leave the disabled colour
    // alone.
    if (!ownImageHitTestable(object())) return;
    paint(normal);
    if (anim) anim->play("soltar");
}

void BotonFlechaScript::Disable() {
    setHitTesting(false);
    paint(deshabilitado);
}

void BotonFlechaScript::Enable() {
    setHitTesting(true);
    paint(normal);
}

void BotonFlechaScript::paint(const engine::Color& c) const { tintAll<engine::Image>({circulo, flecha}, c); }

void BotonFlechaScript::setHitTesting(bool on) const {
    setHitTestable(&object(), on);
    setHitTestable(flecha.get(), on);
    setHitTestable(circulo.get(), on);
}

}  // namespace ondrel
