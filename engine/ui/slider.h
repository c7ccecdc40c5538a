#pragma once
// A value in [minValue, maxValue], left to right. Assignments are clamped
// (and rounded with wholeNumbers); onValueChanged fires only when the value
// changes. A press or drag sets the value from the pointer. The fill rect
// spans from the left to the value; the handle sits at the value.
#include "engine/core/handle.h"
#include "engine/ui/events.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onPointerDown(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEnable() override;

private:
    float clampValue(float v) const;
    void updateVisuals();
    void setFromPointer(Vec2 screen);
    float value_ = 0;
};

}  // namespace engine
