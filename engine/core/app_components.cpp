// Components and their hooks: awake and onEnable as they are added or their
// object turns on, onDisable and onDestroy as they end, a hook's failure,
// and the deferred destroys at the end of a frame.
#include "engine/core/app.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/app_parts.h"
#include "engine/core/log.h"

namespace engine {

using app_parts::pathOf;
using app_parts::typeName;

namespace app_parts {

// The demangled name comes in a malloc'd buffer, hence free as its deleter. When demangling fails
// the mangled name is returned instead, so a log line still names the type.
std::string typeName(const Component& c) {
    const char* raw = typeid(c).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> nice(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && nice ? nice.get() : raw;
}

std::string pathOf(const Object& o) { return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name(); }

}  // namespace app_parts

// While deferAwake_ is above zero the component is only queued, through a weak pointer, so one
// that is gone before awakePending runs is skipped there.
void App::registerComponent(Component& c) {
    c.creationSeq_ = nextComponentSeq_++;
    newComponents_.push_back(&c);
    if (deferAwake_ > 0) {
        pendingAwake_.push_back(c.weak_from_this());
        return;
    }
    if (c.object_->activeInHierarchy()) awakeComponent(c);
}

// A component of a scene being left is not woken: it never acts. One made
// or switched on while the scene's time is held wakes (its start waits).
void App::awakeComponent(Component& c) {
    if (c.awoken_ || c.destroyed_ || frozen(c)) return;
    // Set before the hook runs, so that a call back into this method from awake() cannot wake the
    // component twice.
    c.awoken_ = true;
    guardedEnd(c, "awake", [&c] { c.awake(); });
    // Checked after awake(), which may itself have disabled or destroyed the component or switched
    // its object off.
    if (c.enabled_ && !c.destroyed_ && c.object_->activeInHierarchy()) enableHook(c, true);
}

void App::enableHook(Component& c, bool enable) {
    if (enable) {
        // Only enabling is barred for a frozen component; onDisable still runs, so one already
        // enabled gets its closing hook.
        if (!frozen(c)) guardedEnd(c, "onEnable", [&c] { c.onEnable(); });
    } else {
        guardedEnd(c, "onDisable", [&c] { c.onDisable(); });
    }
}

// Runs onDisable, then onDestroy; a component that was never awoken gets neither. The caller
// passes wasActive, the object's active state, which decides whether onDisable is due.
void App::endComponent(Component& c, bool wasActive) {
    if (c.awoken_ && c.enabled_ && wasActive) enableHook(c, false);
    if (c.awoken_) guardedEnd(c, "onDestroy", [&c] { c.onDestroy(); });
    // Marked before the cancels below: invoke refuses a destroyed owner, and calls that onDestroy
    // itself queued are still cancelled.
    c.destroyed_ = true;
    c.object_->componentsChanged();
    stopSequencesOf(c);
    cancelInvokesOf(c);
}

void App::componentFailed(Component& c, std::string_view hook, std::string_view what) {
    // Only the first failure is logged and passed to the listener, while each failure disables the
    // component.
    if (!c.failed_) {
        c.failed_ = true;
        std::string line = "Error in " + std::string(hook) + " of " + typeName(c) + " on \"" +
                           (c.object_ ? pathOf(*c.object_) : std::string("?")) + "\": " + std::string(what) +
                           "; component disabled";
        Log::write(line);
        if (failureListener_) failureListener_(line);
    }
    c.setEnabled(false);
}

void App::awakePending() {
    if (deferAwake_ > 0) return;
    // The queue is moved to a local list because an awake hook may instantiate more objects, which
    // queues components and enters this method again. Entries on an inactive object are dropped
    // here; objectActivated wakes them later.
    auto list = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& w : list)
        if (auto c = w.lock(); c && c->object_->activeInHierarchy()) awakeComponent(*c);
}

void App::objectActivated(Object& o) {
    // Walked by index with a copied pointer, since a hook may add components and reallocate the
    // list.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        auto c = o.components_[i];
        if (c->removed_ || c->destroyed_) continue;
        if (!c->awoken_) {
            if (deferAwake_ == 0) awakeComponent(*c);
        } else if (c->enabled_) {
            enableHook(*c, true);
        }
    }
}

void App::objectDeactivated(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        auto c = o.components_[i];
        if (c->removed_ || c->destroyed_ || !c->awoken_) continue;
        if (c->enabled_) enableHook(*c, false);
        // Sequences stop even for a disabled component, but delayed calls are left in place.
        stopSequencesOf(*c);
    }
}

void App::scheduleDestroy(Object& o) { toDestroy_.push_back(o.sharedSelf()); }

void App::scheduleRemove(Component& c) { toRemove_.push_back(c.sharedSelf()); }

void App::destroySubtreeComponents(Object& o) {
    // Children end before their parent's own components.
    for (auto& ch : o.children_) destroySubtreeComponents(*ch);
    for (size_t i = 0; i < o.components_.size(); ++i) {
        auto c = o.components_[i];
        if (!c->destroyed_) endComponent(*c, o.activeInHierarchy_);
    }
    o.destroyed_ = true;
}

// Destroys an object and its subtree now; the caller compacts the lists.
void App::destroyNow(Object& o) {
    if (o.destroyed_) return;
    // Erasing the object from its parent's children may drop the last other reference, and parent_
    // is still written after that.
    auto keep = o.sharedSelf();
    destroySubtreeComponents(o);
    if (o.parent_) {
        auto& sib = o.parent_->children_;
        std::erase_if(sib, [&o](auto& c) { return c.get() == &o; });
        o.parent_ = nullptr;
    }
}

void App::runDestroys() {
    if (toDestroy_.empty() && toRemove_.empty()) return;
    // Hold the objects until every list has dropped its pointers to them.
    auto objects = std::move(toDestroy_);
    // Destroys scheduled by the hooks below land in the emptied lists and wait for the next run.
    toDestroy_.clear();
    auto removed = std::move(toRemove_);
    toRemove_.clear();
    for (auto& o : objects) destroyNow(*o);
    for (auto& c : removed)
        if (!c->destroyed_) endComponent(*c, c->object_->activeInHierarchy());
    // The raw-pointer lists are filtered by destroyed_, so this must happen while the objects and
    // components are still held.
    compactComponents();
    compactSequences();
    std::erase_if(roots_, [](auto& r) { return r->destroyed_; });
    for (auto& c : removed) std::erase(c->object_->components_, c);
    // Delayed calls keep a raw pointer to their owner; those endComponent marked dead go before
    // the owners are released.
    std::erase_if(invokes_, [](const Invoke& i) { return i.dead; });
}

void App::compactComponents() {
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    componentsListChanged();
    std::erase_if(newComponents_, [](Component* c) { return c->destroyed_; });
    std::erase_if(unstarted_, [](Component* c) { return c->destroyed_; });
}

void App::untrack(std::string_view kind, Component& c) {
    if (auto it = tracked_.find(kind); it != tracked_.end()) std::erase(it->second, &c);
}

// An unknown kind yields a shared empty list, so the returned reference is valid either way.
const std::vector<Component*>& App::tracked(std::string_view kind) const {
    static const std::vector<Component*> none;
    auto it = tracked_.find(kind);
    return it == tracked_.end() ? none : it->second;
}

}  // namespace engine
