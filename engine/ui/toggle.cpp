/*
 * Keeps the checkmark in step with the stored value: changes pass through setIsOnWithoutNotify,
 * and enabling applies it again.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    // Runs last, so listeners already find the new value and the checkmark updated.
    onValueChanged.invoke(*this, on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::showCheckmark() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEvent&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke(*this);
    if (flipOnClick) setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showCheckmark();
}

}  // namespace engine
