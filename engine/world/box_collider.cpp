/*
 * Each collider keeps a list of those it was last found touching, and changes in these lists
 * become enter and exit calls. After a fixed step, step() compares fresh overlap tests with the
 * lists through forEachChange, updates both sides and then calls the handlers; disabling or
 * destroying a collider goes through endContacts without waiting for a step. A pair's two lists
 * must agree, since the comparison reads just one of them.
 */
#include "engine/world/box_collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// For a UI object `size` plays no part and the offset is added unscaled; a turned rect gives the
// upright box around its corners.
Rect BoxCollider::worldBox() const {
    const Object& o = object();
    if (auto* r = o.getComponent<RectTransform>()) {
        Vec2 c[4];
        r->screenCorners(c);
        for (auto& p : c) p = Camera::toWorld(p).xy();
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (auto& p : c) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return {x0 + offset.x, y0 + offset.y, x1 - x0, y1 - y0};
    }
    Vec3 p = o.worldPosition();
    Vec3 sc = o.worldScale();
    // abs keeps the width positive under a mirrored scale, as touching() needs: size 2 at scale -3
    // is 6 wide. The offset keeps its sign, so at x 10 with offset 1 the centre is 7 and the left
    // edge 4.
    Vec2 s{std::abs(size.x * sc.x), std::abs(size.y * sc.y)};
    Vec2 centre{p.x + offset.x * sc.x, p.y + offset.y * sc.y};
    return {centre.x - s.x / 2, centre.y - s.y / 2, s.x, s.y};
}

bool BoxCollider::touching(const BoxCollider& other) const {
    Rect a = worldBox(), b = other.worldBox();
    // Strict comparisons: boxes that merely share an edge, such as 0..1 and 1..2, do not touch.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void BoxCollider::awake() { app().track(kTrackKind, *this); }
void BoxCollider::onDisable() { Physics2D::endContacts(*this); }
void BoxCollider::onDestroy() {
    Physics2D::endContacts(*this);
    app().untrack(kTrackKind, *this);
}

namespace {

bool contains(const std::vector<Handle<BoxCollider>>& list, const BoxCollider* c) {
    return std::any_of(list.begin(), list.end(), [c](auto& h) { return h.get() == c; });
}

void tell(BoxCollider& self, Object& other, bool trigger, bool enter) {
    // Copy first: a handler may add or remove components.
    std::vector<std::shared_ptr<Component>> comps(self.object().components().begin(), self.object().components().end());
    App& app = self.app();
    for (auto& c : comps) {
        auto* t = trigger ? dynamic_cast<ITriggerHandler*>(c.get()) : nullptr;
        auto* k = trigger ? nullptr : dynamic_cast<ICollisionHandler*>(c.get());
        // Checked at each turn because an earlier handler may have destroyed or disabled this
        // component; ensureStarted puts its start before its first event.
        if ((!t && !k) || !c->alive() || !c->isActiveAndEnabled() || !app.ensureStarted(*c)) continue;
        app.guarded(*c, trigger ? "a trigger handler" : "a collision handler", [&] {
            if (t)
                enter ? t->onTriggerEnter(other) : t->onTriggerExit(other);
            else
                enter ? k->onCollisionEnter(other) : k->onCollisionExit(other);
        });
    }
}

void notifyPair(BoxCollider& a, BoxCollider& b, bool enter) {
    // Read once, so both sides hear the same kind of event even if the first handler changes
    // isTrigger.
    bool trigger = a.isTrigger || b.isTrigger;
    Handle<Object> ao(&a.object()), bo(&b.object());
    tell(a, b.object(), trigger, enter);
    // The first side's handlers may have destroyed either object, so the second side is told only
    // while both handles still resolve.
    if (bo && ao) tell(b, a.object(), trigger, enter);
}

}  // namespace

void Physics2D::endContacts(BoxCollider& c) {
    // Taking the list first means a handler that disables or destroys `c` again finds no contacts
    // left, and no exit is sent twice.
    auto contacts = std::move(c.contacts_);
    c.contacts_.clear();
    for (auto& h : contacts) {
        BoxCollider* other = h.get();
        if (!other) continue;
        std::erase_if(other->contacts_, [&c](auto& x) { return x.get() == &c || !x; });
        notifyPair(c, *other, false);
    }
}

// Calls fn(a, b, touching now) for each pair of active colliders on two
// objects whose contact changed, until fn returns false; fn may destroy
// colliders, which the pairs after it skip.
template <class F>
void Physics2D::forEachChange(const App& app, F fn) {
    // The walk uses its own list of handles, so colliders that fn creates wait for the next step
    // and destroyed ones read as null.
    std::vector<Handle<BoxCollider>> handles;
    for (Component* c : app.tracked(BoxCollider::kTrackKind))
        if (c->isActiveAndEnabled()) handles.emplace_back(static_cast<BoxCollider*>(c));
    for (size_t i = 0; i < handles.size(); ++i) {
        for (size_t j = i + 1; j < handles.size(); ++j) {
            BoxCollider* a = handles[i].get();
            BoxCollider* b = handles[j].get();
            if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
            if (&a->object() == &b->object()) continue;
            const bool now = a->touching(*b);
            if (now != contains(a->contacts_, b) && !fn(*a, *b, now)) return;
        }
    }
}

bool Physics2D::contactsChange(const App& app) {
    bool changed = false;
    forEachChange(app, [&changed](BoxCollider&, BoxCollider&, bool) {
        changed = true;
        return false;
    });
    return changed;
}

void Physics2D::step(App& app) {
    forEachChange(app, [](BoxCollider& a, BoxCollider& b, bool now) {
        // The lists change before anyone is told: a handler that switches a collider off then
        // finds the new contact recorded and ends it properly.
        if (now) {
            a.contacts_.emplace_back(&b);
            b.contacts_.emplace_back(&a);
        } else {
            std::erase_if(a.contacts_, [&b](auto& x) { return x.get() == &b; });
            std::erase_if(b.contacts_, [&a](auto& x) { return x.get() == &a; });
        }
        notifyPair(a, b, now);
        return true;
    });
}

void installPhysicsSystem(App& app) {
    if (!app.markInstalled("physics2d")) return;
    // Running after the fixed updates lets a box moved or made in one be tested in that same step.
    app.addSystem(Phase::AfterFixedStep, [](App& a) { Physics2D::step(a); });
    // 0 asks for a step now because a contact is due to change; infinity means physics has nothing
    // waiting.
    app.addWakeTest(
        [](const App& a) { return Physics2D::contactsChange(a) ? 0.0 : std::numeric_limits<double>::infinity(); });
}

}  // namespace engine
