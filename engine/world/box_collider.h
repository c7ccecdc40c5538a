#pragma once
// 2D box areas checked at fixed steps. When either of two touching boxes is
// a trigger they get trigger enter and exit; otherwise collision enter and
// exit. Both objects hear of it, each with the other object.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

struct ITriggerHandler {
    virtual ~ITriggerHandler() = default;
    virtual void onTriggerEnter(Object&) {}
    virtual void onTriggerExit(Object&) {}
};

struct ICollisionHandler {
    virtual ~ICollisionHandler() = default;
    virtual void onCollisionEnter(Object&) {}
    virtual void onCollisionExit(Object&) {}
};

class BoxCollider : public Component {
public:
    ENGINE_CLONEABLE(BoxCollider)
    BoxCollider() = default;
    BoxCollider(const BoxCollider& o) : Component(o), size(o.size), offset(o.offset), isTrigger(o.isTrigger) {}

    Vec2 size{1, 1};  // world units; UI objects use their rect instead
    Vec2 offset;      // world units
    bool isTrigger = false;

    // World box: world objects by their transform; UI objects by the world
    // points of their rect's corners (see Object::worldPosition), so UI and
    // world boxes meet in one space.
    Rect worldBox() const;
    bool touching(const BoxCollider& other) const;

    void awake() override;
    void onDisable() override;  // reports the exits at once
    void onDestroy() override;
    static constexpr std::string_view kTrackKind = "BoxCollider";

private:
    friend class Physics2D;
    std::vector<Handle<BoxCollider>> contacts_;
};

// The fixed-step check; installed once per app by installPhysicsSystem.
class Physics2D {
public:
    static void step(App& app);
    // Whether the next fixed step would begin or end a contact (a window
    // at rest steps frames until it has run).
    static bool contactsChange(const App& app);
    // Ends every contact of `c`, telling both sides.
    static void endContacts(BoxCollider& c);

private:
    template <class F>
    static void forEachChange(const App& app, F fn);
};

void installPhysicsSystem(App& app);

}  // namespace engine
