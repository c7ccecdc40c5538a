/*
 * Forwards a pointer press to the menu manager, choosing the direction by estaButtonDown.
 */
#include "core/screens/button_script.h"

namespace ondrel {

void ButtonScript::onPointerDown(engine::PointerEvent&) {
    if (!menumanager) return;
    if (estaButtonDown)
        menumanager->ButtonDownPresionado();
    else
        menumanager->ButtonUpPresionado();
}

}  // namespace ondrel
