/*
 * Copies the own toggle's state into habilitado at update, and the two handlers act on that copy,
 * not on the live toggle.
 */
#include "core/widgets/evento_toggle_script.h"

#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace ondrel {

void EventoToggleScript::update() {
    if (auto* t = object().getComponent<engine::Toggle>()) habilitado = t->isOn();
}

bool EventoToggleScript::resting() const {
    const auto* t = object().getComponent<engine::Toggle>();
    // At rest without a toggle, or once the copy matches it.
    return !t || habilitado == t->isOn();
}

void EventoToggleScript::EsteToggleSeleccionado(engine::Toggle& toggle) {
    if (!habilitado) toggle.setIsOn(true);
}

void EventoToggleScript::DeshabilitarToggleVecino(engine::Toggle& toggle) {
    if (habilitado) toggle.setIsOn(false);
}

}  // namespace ondrel
