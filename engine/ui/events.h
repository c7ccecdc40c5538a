#pragma once
// Pointer events and the interfaces of components that take them; the
// listeners of a control's events (event.h).
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event.h"

namespace engine {

class Object;

struct PointerEvent {
    int pointerId = 0;        // mouse and first touch: 0
    int button = 0;           // 0 left
    Vec2 position;            // screen pixels, now
    Vec2 pressPosition;       // screen pixels, at the press
    Vec2 delta;               // movement since the last event
    Handle<Object> pressed;   // object that took the down (null after a drag took over)
    Handle<Object> dragging;  // object that takes the drag
    Handle<Object> entered;   // object under the pointer
    Vec2 scrollDelta;         // scroll events: wheel steps, y up
    bool eligibleForClick = false;
    bool isDragging = false;
    bool used = false;
};

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEvent&) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEvent&) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent&) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent&) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEvent&) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEvent&) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEvent&) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEvent&) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void onScroll(PointerEvent&) = 0;
};

// A component whose object shows different things under a resting pointer
// at different points of itself (a chart's slices, points or bars): those
// points, screen pixels with y up, for checks that rest a pointer on each.
struct IHoverSpots {
    virtual ~IHoverSpots() = default;
    virtual std::vector<Vec2> hoverSpots() const = 0;
};

// A handler component that takes only some kinds of event; the router
// passes it by for the others, so they reach the next handler up.
struct IPointerFilter {
    virtual ~IPointerFilter() = default;
    virtual bool takes(PointerEventType type) const = 0;
};

// Scene bindings of pointer events to actions. The action receives the
// object the trigger sits on, so a template copy binds to its own parts.
// It takes only the kinds it binds: a trigger that binds no drag leaves
// drags to the scroll area above it.
class EventTrigger : public Component,
                     public IPointerFilter,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    using Action = std::function<void(Object& self, PointerEvent&)>;

    // A binding it cannot deliver (no action, an unknown kind) is logged.
    EventTrigger& on(PointerEventType type, Action action);
    // Convenience: an action that needs no event.
    EventTrigger& on(PointerEventType type, std::function<void(Object&)> action);
    // An action bound to its owner (engine::bound): fn(owner, self, event),
    // fn(owner, self) or fn(owner), while the owner lives.
    template <class T, class F>
    EventTrigger& on(PointerEventType type, Bound<T, F> b) {
        return on(type, Action([b = std::move(b)](Object& self, PointerEvent& e) {
                      T* owner = b.owner().get();
                      if (!owner) return;
                      if constexpr (std::is_invocable_v<const F&, T&, Object&, PointerEvent&>)
                          std::invoke(b.fn(), *owner, self, e);
                      else if constexpr (std::is_invocable_v<const F&, T&, Object&>)
                          std::invoke(b.fn(), *owner, self);
                      else
                          std::invoke(b.fn(), *owner);
                  }));
    }

    bool takes(PointerEventType type) const override;
    void onPointerEnter(PointerEvent& e) override { fire(PointerEventType::Enter, e); }
    void onPointerExit(PointerEvent& e) override { fire(PointerEventType::Exit, e); }
    void onPointerDown(PointerEvent& e) override { fire(PointerEventType::Down, e); }
    void onPointerUp(PointerEvent& e) override { fire(PointerEventType::Up, e); }
    void onPointerClick(PointerEvent& e) override { fire(PointerEventType::Click, e); }
    void onBeginDrag(PointerEvent& e) override { fire(PointerEventType::BeginDrag, e); }
    void onDrag(PointerEvent& e) override { fire(PointerEventType::Drag, e); }
    void onEndDrag(PointerEvent& e) override { fire(PointerEventType::EndDrag, e); }
    void onScroll(PointerEvent& e) override { fire(PointerEventType::Scroll, e); }

private:
    void fire(PointerEventType type, PointerEvent& e);
    struct Entry {
        PointerEventType type;
        Action action;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
