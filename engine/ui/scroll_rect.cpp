/*
 * Moves a content rect within a view rect and keeps scrollbars and listeners informed. The drag
 * handlers and lateUpdate() propose a position, calculateOffset() says how far it leaves an edge
 * uncovered, and setContentPosition() stores it; lateUpdate() then sees that it differs from
 * prevPosition_ and calls afterMove(). setNormalized() takes a direct route: it moves the content,
 * clears the velocity and calls afterMove() itself. Bounds are compared in the view's local units.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace engine {
namespace {

constexpr float kEdgeTolerance = 0.001f;

float& ref(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an over-stretch shows while dragging past an edge.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows with the stretch but stays below viewSize: 100 past the edge of a 300 view shows as
    // about 46.5.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// Critically damped spring toward target over about smoothTime seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return &rectOf(object());
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    Rect r = view()->rect();
    return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    if (!c) return {};
    RectTransform* v = view();
    Affine2 toView = c->localToParent();
    // Content that is not a direct child of the view goes through screen space; a view transform
    // with no inverse yields empty bounds.
    if (c->parentRect() != v) {
        Affine2 inv;
        if (!v->localToScreen().inverse(inv)) return {};
        toView = inv * c->localToScreen();
    }
    Rect r = c->rect();
    Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    Bounds b{toView.apply(corners[0]), toView.apply(corners[0])};
    for (Vec2 p : corners) {
        Vec2 q = toView.apply(p);
        b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
        b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
    }
    // Content smaller than the view is treated as view-sized, around its pivot.
    Bounds vb = viewBounds();
    for (int a = 0; a < 2; ++a) {
        // Content 120 high in a 300 view lacks 180; with pivot y 1 all of it is added below, so
        // the top edge stays where it is. Without this calculateOffset() would see a gap at the
        // bottom and pull the content down.
        float missing = get(vb.size(), a) - get(b.size(), a);
        if (missing <= 0) continue;
        ref(b.min, a) -= missing * get(c->pivot, a);
        ref(b.max, a) += missing * (1 - get(c->pivot, a));
    }
    return b;
}

Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds v = viewBounds(), c = contentBounds();
    for (int a = 0; a < 2; ++a) {
        if (!scrolls(a)) continue;
        // minOffset is negative when the content's low edge lies inside the view, maxOffset
        // positive when its high edge does: a view spanning 0 to 300 with the content's top at 280
        // gives maxOffset 20. Gaps within kEdgeTolerance count as none, so rounding does not keep
        // the spring running.
        float minOffset = get(v.min, a) - (get(c.min, a) + get(delta, a));
        float maxOffset = get(v.max, a) - (get(c.max, a) + get(delta, a));
        if (minOffset < -kEdgeTolerance)
            ref(offset, a) = minOffset;
        else if (maxOffset > kEdgeTolerance)
            ref(offset, a) = maxOffset;
    }
    return offset;
}

float ScrollRect::normalized(int axis) const {
    RectTransform* c = content.get();
    if (!c) return 0;
    Bounds v = viewBounds(), b = contentBounds();
    const CodeSet& cs = codeSet_[axis];
    // Position and sizes are unchanged since setNormalized(): the stored value is returned, as the
    // division below could differ from it in the last digits.
    if (cs.valid && get(c->anchoredPosition, axis) == get(cs.position, axis) &&
        get(b.size(), axis) == get(cs.contentSize, axis) && get(v.size(), axis) == get(cs.viewSize, axis))
        return cs.value;
    float hidden = get(b.size(), axis) - get(v.size(), axis);
    if (hidden <= 0) return get(v.min, axis) > get(b.min, axis) ? 1.f : 0.f;
    return (get(v.min, axis) - get(b.min, axis)) / hidden;
}

void ScrollRect::setNormalized(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    Bounds v = viewBounds(), b = contentBounds();
    float hidden = get(b.size(), axis) - get(v.size(), axis);
    // value is not clamped, so code can put the content past an edge. With 1200 of content in a
    // 300 view hidden is 900, and 0.25 places the content's low edge 225 below the view's.
    float newMin = get(v.min, axis) - value * hidden;
    Vec2 pos = c->anchoredPosition;
    ref(pos, axis) += newMin - get(b.min, axis);
    velocity_ = {};
    // Stored before the early return, so a value that moves nothing still reads back exactly, and
    // before afterMove(), whose scrollbar update reads normalized().
    codeSet_[axis] = {true, value, pos, b.size(), v.size()};
    if (pos == c->anchoredPosition) return;
    c->anchoredPosition = pos;
    c->changed = true;
    afterMove();
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setNormalized(0, p.x);
    setNormalized(1, p.y);
}

void ScrollRect::setContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    if (p == c->anchoredPosition) return;
    c->anchoredPosition = p;
    c->changed = true;
}

// Keeps the scrollbars in step and tells listeners.
void ScrollRect::afterMove() {
    prevPosition_ = content->anchoredPosition;
    updateScrollbars();
    onValueChanged.invoke(*this, normalizedPosition());
}

void ScrollRect::updateScrollbars() {
    Bounds v = viewBounds(), b = contentBounds();
    barsContent_ = b.size();
    barsView_ = v.size();
    Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
    for (int a = 0; a < 2; ++a) {
        if (!bars[a]) continue;
        float size = get(b.size(), a);
        bars[a]->setSize(size > 0 ? clamp01(get(v.size(), a) / size) : 1.f);
        // A notifying write would come back through the binding into setNormalized() and stop a
        // fling.
        bars[a]->setValueWithoutNotify(normalized(a));
    }
}

void ScrollRect::onBeginDrag(PointerEvent& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content) return;
    if (!view()->screenToLocal(e.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition;
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEvent& e) {
    Vec2 local;
    if (!dragging_ || !content || !view()->screenToLocal(e.position, local)) return;
    // Measured from the drag's start, not the last event, so the rubber-band reduction does not
    // build up from one event to the next.
    Vec2 pos = contentStart_ + (local - pointerStart_);
    Vec2 offset = calculateOffset(pos - content->anchoredPosition);
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Vec2 viewSize = viewBounds().size();
        for (int a = 0; a < 2; ++a)
            if (get(offset, a) != 0) ref(pos, a) -= rubberDelta(get(offset, a), get(viewSize, a));
    }
    setContentPosition(pos);
}

void ScrollRect::onEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::start() {
    bindScrollbars();
    if (content) afterMove();
}

void ScrollRect::bindScrollbars() {
    if (boundScrollbars_) return;
    boundScrollbars_ = true;
    if (Scrollbar* h = horizontalScrollbar.get())
        h->onValueChanged.bind(*this, &ScrollRect::setHorizontalNormalizedPosition);
    if (Scrollbar* v = verticalScrollbar.get())
        v->onValueChanged.bind(*this, &ScrollRect::setVerticalNormalizedPosition);
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    float dt = static_cast<float>(app().time().unscaledDeltaTime);
    // A zero dt would divide by zero in the velocity estimate below.
    if (!c || dt <= 0) return;
    Vec2 offset = calculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            float& v = ref(velocity_, a);
            // An axis switched off keeps still: only code moves it.
            if (!scrolls(a)) {
                v = 0;
                continue;
            }
            if (movementType == MovementType::Elastic && get(offset, a) != 0) {
                ref(pos, a) = smoothDamp(get(pos, a), get(pos, a) + get(offset, a), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: 800 falls
                // to 108 after one second at 0.135. The cut-off under 1 lets the speed reach
                // exactly zero, which resting() needs.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                ref(pos, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) pos += calculateOffset(pos - c->anchoredPosition);
        setContentPosition(pos);
    }
    if (dragging_ && inertia) {
        // prevPosition_ still holds the place before this frame's drag, so this must come before
        // afterMove(). The blend takes 10 * dt of the new speed, a fifth at dt 0.02, which smooths
        // uneven pointer steps into the speed left at release.
        Vec2 now = (c->anchoredPosition - prevPosition_) / dt;
        velocity_ = lerp(velocity_, now, std::min(1.f, dt * 10));
    }
    if (c->anchoredPosition != prevPosition_) afterMove();
    // Content filled or resized without a move: the handles follow it at once.
    else if (contentBounds().size() != barsContent_ || viewBounds().size() != barsView_)
        updateScrollbars();
}

bool ScrollRect::resting() const {
    const RectTransform* c = content.get();
    if (!c) return true;
    // Mirrors what makes lateUpdate() act; a new reason to act there needs a term here too.
    return !dragging_ && velocity_ == Vec2{} && calculateOffset({}) == Vec2{} && c->anchoredPosition == prevPosition_ &&
           contentBounds().size() == barsContent_ && viewBounds().size() == barsView_;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
