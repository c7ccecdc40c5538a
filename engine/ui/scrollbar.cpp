/*
 * Turns a value and a size, both 0..1, into the handle's anchors along one axis of its track, and
 * turns a drag of the handle back into a value. The setters end in updateVisuals, so the anchors
 * follow the stored state. onBeginDrag records where on the handle the pointer took hold, and
 * onDrag subtracts that offset so the handle does not jump.
 */
#include "engine/ui/scrollbar.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

float along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void Scrollbar::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onValueChanged.invoke(*this, value_);
}

void Scrollbar::setValueWithoutNotify(float v) {
    value_ = clamp01(v);
    updateVisuals();
}

void Scrollbar::setSize(float s) {
    size_ = clamp01(s);
    updateVisuals();
}

RectTransform* Scrollbar::track() const {
    RectTransform* h = handleRect.get();
    return h ? h->parentRect() : nullptr;
}

void Scrollbar::updateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    // The low edge travels only the part of the track the handle leaves free: value 0.5 with size
    // 0.2 spans 0.4 to 0.6, and value 1 ends exactly at 1.
    float lo = value_ * (1 - size_);
    float& mn = axis() == 0 ? h->anchorMin.x : h->anchorMin.y;
    float& mx = axis() == 0 ? h->anchorMax.x : h->anchorMax.y;
    mn = lo;
    mx = lo + size_;
    h->changed = true;
}

void Scrollbar::onBeginDrag(PointerEvent& e) {
    grabOffset_ = 0;
    RectTransform* h = handleRect.get();
    if (!h || !isInteractable()) return;
    Vec2 local;
    // A press outside the handle leaves the offset at 0, so the first drag centres the handle on
    // the pointer.
    if (!h->containsScreenPoint(e.pressPosition) || !track()->screenToLocal(e.pressPosition, local)) return;
    Vec2 handleCentre = h->localPivotPosition() + Vec2::scale(Vec2{0.5f, 0.5f} - h->pivot, h->size());
    grabOffset_ = along(local - handleCentre, axis());
}

void Scrollbar::onDrag(PointerEvent& e) {
    RectTransform* t = track();
    Vec2 local;
    if (!t || !isInteractable() || !t->screenToLocal(e.position, local)) return;
    Rect r = t->rect();
    float length = along({r.w, r.h}, axis());
    float remaining = length * (1 - size_);
    // A handle as long as its track has nowhere to go, and the division below would be by zero.
    if (remaining <= 0) return;
    // On a 400 long track with size 0.5, a pointer 150 from the start and no grab offset gives 150
    // - 100 = 50, out of 200 remaining: value 0.25.
    float handleStart = along(local, axis()) - grabOffset_ - along({r.x, r.y}, axis()) - length * size_ / 2;
    setValue(handleStart / remaining);
}

void Scrollbar::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

}  // namespace engine
