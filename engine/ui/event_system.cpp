#include "engine/ui/event_system.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

std::weak_ptr<EventSystem> g_current;

// The kind of pointer event a handler interface takes.
template <class H>
constexpr std::optional<PointerEventType> kindOf() {
    if constexpr (std::is_same_v<H, IPointerEnterHandler>)
        return PointerEventType::Enter;
    else if constexpr (std::is_same_v<H, IPointerExitHandler>)
        return PointerEventType::Exit;
    else if constexpr (std::is_same_v<H, IPointerDownHandler>)
        return PointerEventType::Down;
    else if constexpr (std::is_same_v<H, IPointerUpHandler>)
        return PointerEventType::Up;
    else if constexpr (std::is_same_v<H, IPointerClickHandler>)
        return PointerEventType::Click;
    else if constexpr (std::is_same_v<H, IBeginDragHandler>)
        return PointerEventType::BeginDrag;
    else if constexpr (std::is_same_v<H, IDragHandler>)
        return PointerEventType::Drag;
    else if constexpr (std::is_same_v<H, IEndDragHandler>)
        return PointerEventType::EndDrag;
    else if constexpr (std::is_same_v<H, IScrollHandler>)
        return PointerEventType::Scroll;
    else
        return std::nullopt;
}

// A handler of kind H that wants events of that kind.
template <class H>
H* handlerIn(Component& c) {
    auto* h = dynamic_cast<H*>(&c);
    if (!h) return nullptr;
    if constexpr (kindOf<H>().has_value())
        if (auto* f = dynamic_cast<const IPointerFilter*>(&c); f && !f->takes(*kindOf<H>())) return nullptr;
    return h;
}

template <class H>
bool handles(const Object& o) {
    for (auto& c : o.components())
        if (handlerIn<H>(*c) && c->isActiveAndEnabled()) return true;
    return false;
}

// Nearest self-or-ancestor with an active handler of kind H.
template <class H>
Object* handlerFor(Object* o) {
    for (; o; o = o->parent())
        if (o->alive() && o->activeInHierarchy() && handles<H>(*o)) return o;
    return nullptr;
}

// Calls every active handler of kind H on o, each after its start and
// inside its hook guard. Components are held while called, since a handler
// may destroy or add components.
template <class H, class F>
void sendTo(Object* o, F call) {
    if (!o || !o->alive() || !o->activeInHierarchy()) return;
    std::vector<std::shared_ptr<Component>> comps(o->components().begin(), o->components().end());
    App& app = o->app();
    for (auto& c : comps) {
        auto* h = handlerIn<H>(*c);
        if (!h || !c->alive() || !c->isActiveAndEnabled() || !app.ensureStarted(*c)) continue;
        if (c->isActiveAndEnabled()) app.guarded(*c, "a pointer handler", [&] { call(*h); });
    }
}

bool dragHandler(const Object& o) { return handles<IBeginDragHandler>(o) || handles<IDragHandler>(o); }

Object* dragHandlerFor(Object* o) {
    for (; o; o = o->parent())
        if (o->alive() && o->activeInHierarchy() && dragHandler(*o)) return o;
    return nullptr;
}

bool hitTestable(const Object* o) {
    if (!o || !o->alive() || !o->activeInHierarchy()) return false;
    for (auto* g : o->getComponents<Graphic>())
        if (g->raycastTarget && g->enabled()) return true;
    return false;
}

std::vector<Handle<Object>> chainOf(Object* o) {
    std::vector<Handle<Object>> chain;
    for (; o; o = o->parent()) chain.emplace_back(o);
    return chain;
}

bool inChain(const std::vector<Handle<Object>>& chain, const Object* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const Handle<Object>& h) { return h.get() == o; });
}

}  // namespace

EventSystem* EventSystem::current() { return g_current.lock().get(); }

Object* EventSystem::raycast(Vec2 p) const {
    Object* hit = nullptr;
    walkUi(app_, [&](const UiVisit& v) {
        if (!v.blocksRaycasts || (v.clip && !v.clip->contains(p))) return;
        for (auto* g : v.object.getComponents<Graphic>())
            if (g->raycastTarget && g->enabled() && g->hitTest(p)) {
                hit = &v.object;
                return;
            }
    });
    return hit;
}

// What a hit-test reads (see UiHitState), from a walk of its own; or, for
// the input phase's still pointers, from the walk that drew the frame before
// when there was one: it came after every change of that frame.
uint64_t EventSystem::hitState(bool drawnWalkServes) const {
    const UiHitState& last = lastWalkHitState();
    const bool drawnLastFrame = last.app == &app_ && last.frame + 1 == app_.time().frameCount &&
                                last.phase >= Phase::Render;
    return drawnWalkServes && drawnLastFrame ? last.hash : walkHitState(app_);
}

// What the pointer's last still hit-test found, while it has not moved and
// the UI it was made over has not changed; nothing when it must be made again.
std::optional<Object*> EventSystem::lastHit(const PointerState& s, bool drawnWalkServes) const {
    if (!s.testedAt || *s.testedAt != s.position || s.testedOver != hitState(drawnWalkServes)) return std::nullopt;
    Object* last = s.tested.get();
    if (!last && s.tested) return std::nullopt;  // destroyed since: looked for again
    return last;
}

// A pointer that has not moved is hit-tested again only when the UI changed.
Object* EventSystem::stillHit(PointerState& s) {
    if (auto last = lastHit(s, true)) return *last;
    ++stillHitTests_;
    Object* hit = raycast(s.position);
    s.testedAt = s.position;
    s.testedOver = lastWalkHitState().hash;  // the raycast's walk, just now
    s.tested = Handle<Object>(hit);
    return hit;
}

bool EventSystem::isPointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    if (auto last = lastHit(it->second, false)) return *last != nullptr;
    return raycast(it->second.position) != nullptr;
}

std::optional<Vec2> EventSystem::pointerPosition(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return std::nullopt;
    return it->second.position;
}

// Between frames, the walk drawn by the frame just ended tells the UI's
// state, so a pointer whose last test was made over it needs no new one.
bool EventSystem::hoverStale() const {
    const UiHitState& drawn = lastWalkHitState();
    const bool drawnNow = drawn.app == &app_ && drawn.frame == app_.time().frameCount && drawn.phase >= Phase::Render;
    for (const auto& [id, s] : pointers_) {
        Object* last = s.tested.get();  // none, or destroyed since: tested again
        const bool tested = drawnNow && last && s.testedAt && *s.testedAt == s.position && s.testedOver == drawn.hash;
        Object* now = tested ? last : raycast(s.position);
        Object* before = s.hovered.empty() ? nullptr : s.hovered.front().get();
        if (before != now || (!now && !s.hovered.empty())) return true;
    }
    return false;
}

void EventSystem::setSelected(Object* o) {
    Object* old = selected_.get();
    if (old == o) return;
    selected_ = Handle<Object>(o);
    if (old)
        for (auto* s : old->getComponents<Selectable>()) s->onDeselect();
    if (o && selected_.get() == o)
        for (auto* s : o->getComponents<Selectable>()) s->onSelect();
}

PointerEvent EventSystem::eventFor(int id, const PointerState& s, Vec2 delta) const {
    PointerEvent e;
    e.pointerId = id;
    e.position = s.position;
    e.pressPosition = s.pressPosition;
    e.delta = delta;
    e.pressed = s.pressed;
    e.dragging = s.drag;
    e.entered = s.hovered.empty() ? Handle<Object>() : s.hovered.front();
    e.eligibleForClick = s.eligibleForClick;
    e.isDragging = s.dragging;
    return e;
}

// Like nested hover: exit the old chain below the common ancestor, then
// enter the new chain below it.
void EventSystem::updateHover(int id, PointerState& s, Object* now) {
    Object* before = s.hovered.empty() ? nullptr : s.hovered.front().get();
    if (before == now && (now || s.hovered.empty())) return;
    std::vector<Handle<Object>> next = chainOf(now);
    std::vector<Handle<Object>> old = std::move(s.hovered);
    s.hovered = next;
    PointerEvent e = eventFor(id, s);
    for (auto& h : old)
        if (Object* o = h.get(); o && !inChain(next, o))
            sendTo<IPointerExitHandler>(o, [&](auto& x) { x.onPointerExit(e); });
    for (auto it = next.rbegin(); it != next.rend(); ++it)
        if (Object* o = it->get(); o && !inChain(old, o))
            sendTo<IPointerEnterHandler>(o, [&](auto& x) { x.onPointerEnter(e); });
}

void EventSystem::pointerDown(int id, PointerState& s, Vec2 p) {
    if (s.down) pointerUp(id, s, s.position);
    s.position = s.pressPosition = p;
    s.testedAt.reset();
    Object* hit = raycast(p);
    updateHover(id, s, hit);
    setSelected(handlerFor<Selectable>(hit));
    s.down = true;
    s.dragging = false;
    s.eligibleForClick = true;
    s.hit = Handle<Object>(hit);
    Object* pressed = handlerFor<IPointerDownHandler>(hit);
    if (!pressed) pressed = handlerFor<IPointerClickHandler>(hit);
    if (!pressed) pressed = handlerFor<IPointerUpHandler>(hit);
    s.pressed = Handle<Object>(pressed);
    s.drag = Handle<Object>(dragHandlerFor(hit));
    PointerEvent e = eventFor(id, s);
    sendTo<IPointerDownHandler>(pressed, [&](auto& h) { h.onPointerDown(e); });
}

void EventSystem::pointerMove(int id, PointerState& s, Vec2 p) {
    Vec2 delta = p - s.position;
    s.position = p;
    s.testedAt.reset();
    updateHover(id, s, raycast(p));
    if (!s.down) return;
    Object* drag = s.drag.get();
    if (!s.dragging && drag && (p - s.pressPosition).length() > kDragThreshold) {
        s.dragging = true;
        PointerEvent e = eventFor(id, s, delta);
        sendTo<IBeginDragHandler>(drag, [&](auto& h) { h.onBeginDrag(e); });
        Object* pressed = s.pressed.get();
        if (pressed && pressed != drag) {
            // The drag takes over: the pressed control lets go now.
            s.pressed.reset();
            s.eligibleForClick = false;
            PointerEvent up = eventFor(id, s, delta);
            sendTo<IPointerUpHandler>(pressed, [&](auto& h) { h.onPointerUp(up); });
        }
    }
    if (s.dragging && (delta.x != 0 || delta.y != 0)) {
        PointerEvent e = eventFor(id, s, delta);
        sendTo<IDragHandler>(s.drag.get(), [&](auto& h) { h.onDrag(e); });
    }
}

void EventSystem::pointerUp(int id, PointerState& s, Vec2 p) {
    if (p != s.position) pointerMove(id, s, p);
    if (!s.down) return;
    s.down = false;
    PointerEvent e = eventFor(id, s);
    if (Object* pressed = s.pressed.get()) {
        sendTo<IPointerUpHandler>(pressed, [&](auto& h) { h.onPointerUp(e); });
        if (s.eligibleForClick && handlerFor<IPointerClickHandler>(raycast(p)) == pressed)
            sendTo<IPointerClickHandler>(pressed, [&](auto& h) { h.onPointerClick(e); });
    }
    if (s.dragging) sendTo<IEndDragHandler>(s.drag.get(), [&](auto& h) { h.onEndDrag(e); });
    s.pressed.reset();
    s.drag.reset();
    s.hit.reset();
    s.dragging = false;
}

// An object that stops being hit-testable during a press gets no more events.
void EventSystem::endSwitchedOffPresses() {
    for (auto& [id, s] : pointers_) {
        if (!s.down) continue;
        Object* pressed = s.pressed.get();
        if (pressed && (!hitTestable(s.hit.get()) || !pressed->activeInHierarchy())) {
            s.pressed.reset();
            s.eligibleForClick = false;
        }
        if (Object* drag = s.drag.get(); drag && !drag->activeInHierarchy()) {
            s.drag.reset();
            s.dragging = false;
        }
    }
}

// The wheel scrolls the nearest scroll handler under the mouse.
void EventSystem::routeScroll(Vec2 steps) {
    if (steps.x == 0 && steps.y == 0) return;
    PointerState& s = pointers_[0];
    Object* target = handlerFor<IScrollHandler>(raycast(s.position));
    PointerEvent e = eventFor(0, s);
    e.scrollDelta = steps;
    sendTo<IScrollHandler>(target, [&](auto& h) { h.onScroll(e); });
}

void EventSystem::routeKeyboard() {
    Object* sel = selected_.get();
    InputField* field = sel ? sel->getComponent<InputField>() : nullptr;
    if (!field || !field->isFocused()) return;
    if (!field->isActiveAndEnabled() || !app_.ensureStarted(*field)) return;
    Handle<InputField> h(field);
    const Input& in = Input::current();
    app_.guarded(*field, "a key handler", [&] {
        field->appendText(in.text());
        for (const KeyInput& k : in.keys()) {
            if (!h || !h->isFocused() || !k.down) continue;
            if (k.key == Key::Backspace)
                h->backspace();
            else if (k.key == Key::Enter || k.key == Key::Return)
                h->submit();
        }
    });
}

void EventSystem::processFrame() {
    LayoutGroup::applyAll(app_);
    Input& in = Input::current();
    in.beginFrame();
    endSwitchedOffPresses();
    std::vector<int> moved;
    for (const PointerInput& p : in.pointers()) {
        if (p.id > 0 && !in.multiTouchEnabled) continue;
        PointerState& s = pointers_[p.id];
        moved.push_back(p.id);
        switch (p.phase) {
            case PointerInput::Phase::Down:
                pointerDown(p.id, s, p.position);
                break;
            case PointerInput::Phase::Move:
                pointerMove(p.id, s, p.position);
                break;
            case PointerInput::Phase::Up:
                pointerUp(p.id, s, p.position);
                // A lifted finger leaves; the mouse stays where it is.
                if (p.id > 0) {
                    updateHover(p.id, s, nullptr);
                    pointers_.erase(p.id);
                }
                break;
        }
    }
    // The UI may move under a still pointer.
    for (auto& [id, s] : pointers_)
        if (std::find(moved.begin(), moved.end(), id) == moved.end()) updateHover(id, s, stillHit(s));
    routeScroll(in.scroll());
    routeKeyboard();
}

void installUiSystem(App& app) {
    auto es = std::make_shared<EventSystem>(app);
    g_current = es;
    Input::current().reset();
    app.addSystem(Phase::Input, [es](App&) { es->processFrame(); });
    // After animators and before drawing.
    app.addSystem(Phase::Animation, [](App& a) { LayoutGroup::applyAll(a); });
}

}  // namespace engine
