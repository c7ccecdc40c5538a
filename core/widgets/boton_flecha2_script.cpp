/*
 * Plays animator states for an arrow: presses and releases pass through one shared check, while
 * Disable and Enable play theirs directly.
 */
#include "core/widgets/boton_flecha2_script.h"

#include "core/widgets/widget_helpers.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"

namespace ondrel {

void FlechaSelectSoltar::awake() { anim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>()); }

void FlechaSelectSoltar::Down() { playIfAnswering("Select"); }
void FlechaSelectSoltar::Up() { playIfAnswering("Soltar"); }

void FlechaSelectSoltar::playIfAnswering(const char* state) {
    if (habilitado && ownImageHitTestable(object()) && anim) anim->play(state);
}

void botonFlecha2Script::Disable() {
    setHitTestable(&object(), false);
    if (anim) anim->play("Deshabilitar");
    habilitado = false;
}

void botonFlecha2Script::Enable() {
    setHitTestable(&object(), true);
    // Played directly because habilitado is still false here, so playIfAnswering would refuse it.
    if (anim) anim->play("Habilitar");
    habilitado = true;
}

}  // namespace ondrel
