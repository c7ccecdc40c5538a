/*
 * Keeps the scene tree and works out where an object lies in the world. A parent's child list
 * shares ownership of its children, the App holds objects without a parent, and parent_ is a plain
 * pointer back. Positions take one of two routes: the chain of parent transforms, or, when the
 * object or an ancestor has a LocalSpace, that space's map through its root canvas. Destruction
 * and component removal are marked here and handed to the App to finish.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/app.h"
#include "engine/core/component.h"

namespace engine {

Object::Object(App& app, std::string name) : app_(&app), name_(std::move(name)) {}
Object::~Object() = default;

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent this changes just the own flag: the hierarchy state stays false and
    // no hook runs.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes active-in-hierarchy down the subtree and runs the enable and
// disable hooks of every object whose state changed.
void Object::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (!destroyed_) {
            if (now)
                app_->objectActivated(*this);
            else
                app_->objectDeactivated(*this);
        }
    }
    // A hook run above may add a child and reallocate children_; an index stays usable where an
    // iterator would not.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

void Object::destroy() {
    if (pendingDestroy_ || destroyed_) return;
    pendingDestroy_ = true;
    app_->scheduleDestroy(*this);
}

size_t Object::activeChildCount() const {
    return static_cast<size_t>(
        std::count_if(children_.begin(), children_.end(), [](auto& c) { return c->activeSelf_; }));
}

Object* Object::child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

Object* Object::childByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// A child's whole subtree comes before its next sibling: a match deep under child 0 wins over
// child 1 itself.
Object* Object::findDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (auto* d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

bool Object::isDescendantOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void Object::setParent(Object* parent) {
    // Going under itself or its own subtree would close a loop, and the walks up parent_ would
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
    std::shared_ptr<Object> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
        // Holds a reference while the object is in no list; without it the erase could free the
        // object in mid-move.
        self = *it;
        sib.erase(it);
    } else {
        self = app_->takeRoot(*this);
    }
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        app_->attachRoot(std::move(self));
    refreshActive(parent ? parent->activeInHierarchy_ : true);
}

int Object::siblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : app_->roots();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::setSiblingIndex(int index) {
    if (!parent_) return app_->setRootIndex(*this, index);
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
    auto self = *it;
    sib.erase(it);
    // The index counts places after the removal: in a b c, moving a to 2 finds size 2 and gives b
    // c a. Negative or too large means last.
    size_t at = (index < 0 || static_cast<size_t>(index) > sib.size()) ? sib.size() : static_cast<size_t>(index);
    sib.insert(sib.begin() + static_cast<long>(at), std::move(self));
}

namespace {
Vec3 rotateZ(Vec3 v, float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
float worldRotation(const Object* o) {
    float r = 0;
    for (; o; o = o->parent()) r += o->transform.localRotationZ;
    return r;
}
}  // namespace

Vec3 Object::worldScale() const {
    Vec3 s = transform.localScale;
    for (const Object* p = parent_; p; p = p->parent_)
        s = {s.x * p->transform.localScale.x, s.y * p->transform.localScale.y, s.z * p->transform.localScale.z};
    return s;
}

// Scale, then turn, then shift: local (3, 0) under a root parent at (10, 0), turned 90 degrees
// with scale 2, becomes (6, 0), then (0, 6), then (10, 6).
Vec3 Object::transformWorldPosition() const {
    if (!parent_) return transform.localPosition;
    Vec3 ps = parent_->worldScale();
    Vec3 scaled{transform.localPosition.x * ps.x, transform.localPosition.y * ps.y, transform.localPosition.z * ps.z};
    return parent_->transformWorldPosition() + rotateZ(scaled, worldRotation(parent_));
}

void Object::setTransformWorldPosition(Vec3 p) {
    if (!parent_) {
        transform.localPosition = p;
        return;
    }
    Vec3 d = rotateZ(p - parent_->transformWorldPosition(), -worldRotation(parent_));
    Vec3 ps = parent_->worldScale();
    // A parent axis of scale 0 puts all local values at one point, so 0 serves as well as another
    // and avoids the division.
    auto safe = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    transform.localPosition = {safe(d.x, ps.x), safe(d.y, ps.y), safe(d.z, ps.z)};
}

LocalSpace* Object::localSpace() const { return getComponent<LocalSpace>(); }

Affine2 localFrame(const Transform& t) {
    return Affine2::translate(t.localPosition.xy()) * Affine2::rotate(t.localRotationZ) *
           Affine2::scale({t.localScale.x, t.localScale.y});
}

// The nearest LocalSpace at or above the object ends the climb; on the way back each object below
// it multiplies in its own frame. On false neither output is written.
bool Object::uiFrame(Affine2& toRoot, const LocalSpace*& space) const {
    if (const LocalSpace* s = localSpace()) {
        toRoot = s->localToRoot();
        space = s;
        return true;
    }
    if (!parent_ || !parent_->uiFrame(toRoot, space)) return false;
    toRoot = toRoot * localFrame(transform);
    return true;
}

Vec3 Object::worldPosition() const {
    Affine2 toRoot;
    const LocalSpace* space = nullptr;
    if (!uiFrame(toRoot, space)) return transformWorldPosition();
    return space->rootToWorld(toRoot.apply({0, 0}));
}

void Object::setWorldPosition(Vec3 p) {
    if (LocalSpace* own = localSpace()) {
        if (!own->movePivotTo(p)) setTransformWorldPosition(p);
        return;
    }
    Affine2 toRoot, inverse;
    const LocalSpace* space = nullptr;
    Vec2 root;
    if (!parent_ || !parent_->uiFrame(toRoot, space)) return setTransformWorldPosition(p);
    if (!space->worldToRoot(p, root) || !toRoot.inverse(inverse)) return;
    const Vec2 local = inverse.apply(root);
    transform.localPosition = {local.x, local.y, transform.localPosition.z};
}

void Object::attach(std::shared_ptr<Component> c) {
    c->object_ = this;
    c->namedHandlers(c->handlers_);
    components_.push_back(c);
    // Must follow the push and precede registration, so that a lookup made there finds the new
    // component.
    componentsChanged();
    app_->registerComponent(*c);
}

bool Object::isRemoved(const Component& c) const { return c.removed_ || c.destroyed_; }

void Object::removeComponent(Component& c) {
    if (c.object_ != this || c.removed_) return;
    // The component stays in components_ for now; this mark hides it from lookups and callHandler.
    c.removed_ = true;
    componentsChanged();
    app_->scheduleRemove(c);
}

int Object::callHandler(std::string_view name) {
    int n = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        // The copy keeps the component alive while its handler runs, even if the handler changes
        // components_.
        auto c = components_[i];
        if (!c->destroyed_ && !c->removed_) app_->guarded(*c, name, [&] { n += c->callHandler(name); });
    }
    return n;
}

}  // namespace engine
