/*
 * Passes the button itself to onClick, and drops the press while the button is inactive, disabled
 * or not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::press() {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke(*this);
}

}  // namespace engine
