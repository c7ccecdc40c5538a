#pragma once
// Scene objects: a name, a tag, an active flag, a place in the hierarchy,
// a transform, and components.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class App;
class Component;

// World placement. UI objects also carry a RectTransform component.
struct Transform {
    Vec3 localPosition;
    float localRotationZ = 0;  // degrees, counter-clockwise positive
    float localRotationY = 0;  // degrees about the vertical axis
    Vec3 localScale{1, 1, 1};
};

// A transform's own frame: position, turn and scale in its parent's units.
Affine2 localFrame(const Transform& t);

// A component that gives its object a UI place (the rect of a UI object).
// The object's local frame is then this space's local units around its
// pivot, placed in its canvas; worldPosition and setWorldPosition go
// through it, and so do those of world objects under it.
class LocalSpace {
public:
    virtual ~LocalSpace() = default;
    // Map from this object's local units to its root canvas's units.
    virtual Affine2 localToRoot() const = 0;
    // Root canvas units to the world and back.
    virtual Vec3 rootToWorld(Vec2 root) const = 0;
    virtual bool worldToRoot(Vec3 world, Vec2& root) const = 0;
    // Moves the object so that its pivot lies at `world`; false when the
    // object places itself by its transform (a root canvas).
    virtual bool movePivotTo(Vec3 world) = 0;
};

// Maps originals to copies during a template copy.
struct CloneMap {
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(App& app, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    App& app() const { return *app_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    // Active flags: the own flag, and active in the hierarchy (own flag and
    // every ancestor's). Inactive objects get no hooks and no events.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Destroyed at the end of the frame; until then it stays valid.
    void destroy();
    bool pendingDestroy() const { return pendingDestroy_; }
    bool alive() const { return !destroyed_; }

    // Hierarchy. Children order is draw order (later children in front).
    Object* parent() const { return parent_; }
    // Moves under a new parent (nullptr: scene root), keeping local placement.
    void setParent(Object* parent);
    size_t childCount() const { return children_.size(); }
    size_t activeChildCount() const;
    Object* child(size_t index) const;
    Object* childByName(std::string_view name) const;
    // Searches the subtree below (not this object) depth first by name.
    Object* findDescendant(std::string_view name) const;
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(-1); }
    bool isDescendantOf(const Object* ancestor) const;

    Transform transform;
    int layer = 0;  // 0..31, tested against layer masks (bit n = layer n)
    // The one world position of the object. World objects: the transform
    // chain. UI objects: the pivot, where it is drawn and hit-tested (on a
    // screen canvas, the world point the camera shows there). World objects
    // under a UI parent sit in the parent's rect units. Setting it moves the
    // object there (a UI object by its anchored position).
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec3 worldScale() const;
    // The transform chain alone, whatever the object is.
    Vec3 transformWorldPosition() const;
    void setTransformWorldPosition(Vec3 p);
    // The object's UI place, when it is a UI object.
    LocalSpace* localSpace() const;
    // For an object in a UI tree: the map from its own frame to the root
    // canvas's units, and the space that maps those to the world.
    bool uiFrame(Affine2& toRoot, const LocalSpace*& space) const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        return static_cast<T*>(lookups_[lookup<T>()].first);
    }
    template <class T>
    std::vector<T*> getComponents() const {
        const size_t at = lookup<T>();
        const Lookup& l = lookups_[at];
        if (!l.first) return {};
        if (!l.several) return {static_cast<T*>(l.first)};
        std::vector<T*> out;
        out.reserve(lookupAll_[at].size());
        for (void* t : lookupAll_[at]) out.push_back(static_cast<T*>(t));
        return out;
    }
    template <class T>
    bool hasComponent() const {
        return getComponent<T>() != nullptr;
    }
    // Calls fn with each component of type T; the usual single one without
    // copying the list (the calls may look up other types).
    template <class T, class Fn>
    void eachComponent(Fn&& fn) const {
        const Lookup l = lookups_[lookup<T>()];
        if (!l.first) return;
        if (!l.several) {
            fn(static_cast<T*>(l.first));
            return;
        }
        for (T* t : getComponents<T>()) fn(t);
    }
    // Self first, then children depth first (inactive ones too when asked).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Removed at the end of the frame.
    void removeComponent(Component& c);

    // Calls every named handler of that name on this object's components.
    // Returns the number of handlers called.
    int callHandler(std::string_view name);

    std::shared_ptr<Object> sharedSelf() { return shared_from_this(); }

private:
    friend class App;
    void attach(std::shared_ptr<Component> c);
    bool isRemoved(const Component& c) const;
    void refreshActive(bool parentActive);
    // Lookups by type, remembered until a component is added, removed or
    // destroyed: drawing and routing ask the same questions every frame.
    // Each holds the first live component of its type (null: none); the
    // whole list, when there are several, waits beside it.
    struct Lookup {
        const std::type_info* type;
        void* first;
        bool several;
    };
    template <class T>
    size_t lookup() const {
        const std::type_info* type = &typeid(T);
        for (size_t i = 0; i < lookups_.size(); ++i)
            if (lookups_[i].type == type) return i;
        std::vector<void*> found;  // T* of each live component of that type
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isRemoved(*c)) found.push_back(t);
        lookups_.push_back({type, found.empty() ? nullptr : found.front(), found.size() > 1});
        if (found.size() < 2) found.clear();
        lookupAll_.push_back(std::move(found));
        return lookups_.size() - 1;
    }
    void componentsChanged() {
        lookups_.clear();
        lookupAll_.clear();
    }

    App* app_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    bool keepAcrossLoads_ = false;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
    mutable std::vector<std::vector<void*>> lookupAll_;  // beside lookups_
};

template <class T>
void Handle<T>::remap(const CloneMap& map) {
    // A remap needs the target's full class: include its header.
    static_assert(sizeof(T) > 0, "Handle<T>::remap needs the complete type T");
    T* p = get();
    if (!p) return;
    if constexpr (std::is_base_of_v<Object, T>) {
        if (auto it = map.objects.find(p); it != map.objects.end()) *this = Handle<T>(it->second);
    } else {
        if (auto it = map.components.find(p); it != map.components.end())
            *this = Handle<T>(static_cast<T*>(it->second));
    }
}

}  // namespace engine
