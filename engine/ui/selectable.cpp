/*
 * Derives a control's state from its interactable switch, the canvas groups and two pointer flags,
 * and writes the matching colour into the target graphic's tint. The pointer handlers set a flag
 * and refresh at once, while update catches changes that come without an event. The state is
 * worked out on each query, never stored.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::isInteractable() const { return interactable && CanvasGroup::interactableOf(object()); }

Selectable::State Selectable::currentState() const {
    // The order is the priority: disabled hides a press, and a press hides the hover. The flags
    // stay set underneath, so the hover shows again once the press ends.
    if (!isInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::stateTint() const {
    // Indexed by State, so the entries must stay in the order of its enumerators.
    const Color* pick[] = {&colors.normalColor, &colors.highlightedColor, &colors.pressedColor, &colors.disabledColor};
    const Color c = *pick[static_cast<int>(currentState())];
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::refreshTint() {
    if (!targetGraphic) targetGraphic = Handle<Graphic>(object().getComponent<Graphic>());
    Graphic* g = targetGraphic.get();
    if (!g) return;
    g->tint = stateTint();
}

// With no target graphic found yet, the next update looks for one.
bool Selectable::resting() const {
    const Graphic* g = targetGraphic.get();
    if (!g) return !object().getComponent<Graphic>();
    // A change to the colours or the state makes this false until update has written the new tint.
    return g->tint == stateTint();
}

void Selectable::onPointerEnter(PointerEvent&) {
    hovered_ = true;
    refreshTint();
}

void Selectable::onPointerExit(PointerEvent&) {
    hovered_ = false;
    refreshTint();
}

void Selectable::onPointerDown(PointerEvent&) {
    pressed_ = true;
    refreshTint();
}

void Selectable::onPointerUp(PointerEvent&) {
    pressed_ = false;
    refreshTint();
}

void Selectable::onEnable() { refreshTint(); }

void Selectable::onDisable() {
    // Cleared so that the control does not come back highlighted or pressed when it is enabled
    // again.
    hovered_ = pressed_ = false;
    refreshTint();
}

// Picks up interactable and canvas-group changes made by code.
void Selectable::update() { refreshTint(); }

void Selectable::remap(const CloneMap& map) { targetGraphic.remap(map); }

}  // namespace engine
