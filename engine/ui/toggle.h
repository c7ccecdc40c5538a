#pragma once
// An on/off switch. A click flips it; onValueChanged fires whenever the
// value changes, by a click or by setIsOn, and not when it stays the same.
// The checkmark graphic is enabled only while on. With flipOnClick off a
// click only raises onClick and leaves isOn to code.
#include "engine/core/handle.h"
#include "engine/ui/events.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;  // checkmark
    Event<bool> onValueChanged;
    Event<> onClick;  // every click while interactable, before any flip
    bool flipOnClick = true;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(PointerEvent&) override;
    void onEnable() override;

private:
    void showCheckmark();
    bool isOn_ = false;
};

}  // namespace engine
