/*
 * Keeps a value within the slider's range and shows it through the horizontal anchors of the fill
 * and the handle. A press or drag becomes a fraction of an area's width and then passes through
 * setNormalizedValue and setValue, so it is clamped, rounded and notified just like an assignment
 * from code.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::clampValue(float v) const {
    // minValue may be above maxValue, but std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onValueChanged.invoke(*this, value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range reads as 0 instead of dividing by zero.
    if (maxValue == minValue) return 0;
    // In a reversed range both differences are negative, so the fraction still works: from 10 to
    // 0, value 7 gives -3 / -10 = 0.3.
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, clamp01(t))); }

void Slider::updateVisuals() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
        fill->changed = true;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin.x = handle->anchorMax.x = t;
        handle->changed = true;
    }
}

// The value follows the pointer across the area the handle (or fill) moves in.
void Slider::setFromPointer(Vec2 screen) {
    // Anchors are fractions of the parent's rect, so measuring in that same rect keeps the handle
    // under the pointer. The slider's own rect is the last resort.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = &rectOf(object());
    Vec2 local;
    if (!area->screenToLocal(screen, local)) return;
    Rect r = area->rect();
    if (r.w <= 0) return;
    // r.x is the area's left edge: with a width of 200 starting at -100, a pointer at 50 gives 150
    // / 200 = 0.75.
    setNormalizedValue((local.x - r.x) / r.w);
}

void Slider::onPointerDown(PointerEvent& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(PointerEvent& e) {
    if (isInteractable()) setFromPointer(e.position);
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

}  // namespace engine
