// Objects: making them, copying a subtree with its components, keeping a
// root across loads, finding by name or tag, and the order of the roots.
#include "engine/core/app.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/app_parts.h"
#include "engine/core/log.h"

namespace engine {

Object& App::createObject(std::string name, Object* parent) {
    auto o = std::make_shared<Object>(*this, std::move(name));
    // Taken now because the pointer is moved into its owning list below.
    Object& ref = *o;
    if (parent) {
        o->parent_ = parent;
        // An object made under an inactive parent starts inactive too.
        o->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(o));
    } else {
        roots_.push_back(std::move(o));
    }
    return ref;
}

// Copies depth first, recording each original with its copy in the map and listing the new
// components, so that instantiate can remap them once the whole tree exists.
std::shared_ptr<Object> App::cloneTree(const Object& original, Object* parent, CloneMap& map,
                                       std::vector<Component*>& copies) {
    Object& copy = createObject(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.transform = original.transform;
    copy.layer = original.layer;
    copy.activeSelf_ = original.activeSelf_;
    // Worked out from the new parent, not the original's: an original switched on but copied under
    // an inactive parent gives an inactive copy.
    copy.activeInHierarchy_ = original.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    map.objects[&original] = &copy;
    for (auto& c : original.components_) {
        if (c->destroyed_ || c->removed_) continue;
        auto cc = c->clone();
        // A component that cannot be copied is logged and left out; the rest of the tree is still
        // copied.
        if (!cc) {
            Log::fault("Component of " + original.name_ + " cannot be copied");
            continue;
        }
        map.components[c.get()] = cc.get();
        copies.push_back(cc.get());
        copy.attach(std::move(cc));
    }
    for (auto& ch : original.children_) cloneTree(*ch, &copy, map, copies);
    return copy.sharedSelf();
}

Object& App::instantiate(const Object& original, Object* parent) {
    // Holds back every awake until the whole copy is built and remapped. Being a counter, it lets
    // calls nest: awakePending does nothing until the outermost one has finished.
    ++deferAwake_;
    CloneMap map;
    std::vector<Component*> copies;
    auto root = cloneTree(original, parent, map, copies);
    root->name_ = original.name_ + " (Clone)";
    for (Component* c : copies) c->remap(map);
    --deferAwake_;
    awakePending();
    return *root;
}

void App::keepAcrossLoads(Object& o) {
    if (o.parent_) o.setParent(nullptr);
    o.keepAcrossLoads_ = true;
}

namespace {
// Depth first, a parent before its children. An inactive or dead object hides its whole subtree
// from the search.
Object* findIn(const std::vector<std::shared_ptr<Object>>& list, std::string_view name) {
    for (auto& o : list) {
        if (!o->activeInHierarchy() || !o->alive()) continue;
        if (o->name() == name) return o.get();
        if (auto* f = findIn(o->children(), name)) return f;
    }
    return nullptr;
}
void collectTag(const std::vector<std::shared_ptr<Object>>& list, std::string_view tag, std::vector<Object*>& out,
                bool firstOnly) {
    for (auto& o : list) {
        // Tested before each object, so the first match ends the search at every level of the
        // recursion.
        if (firstOnly && !out.empty()) return;
        if (!o->activeInHierarchy() || !o->alive()) continue;
        if (o->tag() == tag) out.push_back(o.get());
        collectTag(o->children(), tag, out, firstOnly);
    }
}
void walk(const std::vector<std::shared_ptr<Object>>& list, const std::function<void(Object&)>& fn) {
    // By index and with a held pointer, so fn may add objects to the list or release the current
    // one. Inactive objects are visited too.
    for (size_t i = 0; i < list.size(); ++i) {
        auto keep = list[i];
        fn(*keep);
        walk(keep->children(), fn);
    }
}
}  // namespace

Object* App::find(std::string_view name) const { return findIn(roots_, name); }

Object* App::findWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    collectTag(roots_, tag, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Object*> App::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    collectTag(roots_, tag, out, false);
    return out;
}

size_t App::objectCount() const {
    size_t n = 0;
    forEachObject([&n](Object&) { ++n; });
    return n;
}

void App::forEachObject(const std::function<void(Object&)>& fn) const { walk(roots_, fn); }

// The returned pointer is dropped at once, so the object survives only if something else holds it.
void App::detachRoot(Object& o) { takeRoot(o); }

std::shared_ptr<Object> App::takeRoot(Object& o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&o](auto& r) { return r.get() == &o; });
    if (it == roots_.end()) return nullptr;
    auto self = *it;
    roots_.erase(it);
    return self;
}

void App::attachRoot(std::shared_ptr<Object> o) { roots_.push_back(std::move(o)); }

void App::setRootIndex(Object& o, int index) {
    auto self = takeRoot(o);
    if (!self) return;
    // The index counts the roots without the moved one: with A, B, C, moving A to 1 gives B, A, C.
    // A negative or too large index puts it last.
    size_t at = (index < 0 || static_cast<size_t>(index) > roots_.size()) ? roots_.size() : static_cast<size_t>(index);
    roots_.insert(roots_.begin() + static_cast<long>(at), std::move(self));
}

}  // namespace engine
