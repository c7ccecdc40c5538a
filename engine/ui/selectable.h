#pragma once
// Base of the interactive controls: the interactable switch and the colour
// block tinting a target graphic by state (normal, highlighted while the
// pointer is over it, pressed, disabled). A canvas group above that turns
// interaction off disables it too.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color::bytes(245, 245, 245);
    Color pressedColor = Color::bytes(200, 200, 200);
    Color disabledColor = Color::bytes(200, 200, 200, 128);
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;  // found on the object when empty

    // interactable, and every canvas group above allows interaction.
    bool isInteractable() const;
    State currentState() const;
    bool isPressed() const { return pressed_; }
    bool isHighlighted() const { return hovered_; }

    // Called by the event system when selection moves to or from the object.
    virtual void onSelect() {}
    virtual void onDeselect() {}

    void onPointerEnter(PointerEvent&) override;
    void onPointerExit(PointerEvent&) override;
    void onPointerDown(PointerEvent&) override;
    void onPointerUp(PointerEvent&) override;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    // While the target graphic shows the tint of the current state.
    bool resting() const override;
    void remap(const CloneMap& map) override;

protected:
    // Re-applies the tint when the state changed.
    void refreshTint();

private:
    Color stateTint() const;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
