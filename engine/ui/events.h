#pragma once
// Pointer events and the interfaces of components that take them.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Object;

struct PointerEvent {
    int pointerId = 0;       // mouse and first touch: 0
    int button = 0;          // 0 left
    Vec2 position;           // screen pixels, now
    Vec2 pressPosition;      // screen pixels, at the press
    Vec2 delta;              // movement since the last event
    Handle<Object> pressed;  // object that took the down (null after a drag took over)
    Handle<Object> dragging; // object that takes the drag
    Handle<Object> entered;  // object under the pointer
    bool eligibleForClick = false;
    bool isDragging = false;
    bool used = false;
};

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void onPointerEnter(PointerEvent&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void onPointerExit(PointerEvent&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void onPointerDown(PointerEvent&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void onPointerUp(PointerEvent&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void onPointerClick(PointerEvent&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void onBeginDrag(PointerEvent&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void onDrag(PointerEvent&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void onEndDrag(PointerEvent&) = 0; };

// Scene bindings of pointer events to actions. The action receives the
// object the trigger sits on, so a template copy binds to its own parts.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    ENGINE_CLONEABLE(EventTrigger)
    using Action = std::function<void(Object& self, PointerEvent&)>;

    EventTrigger& on(PointerEventType type, Action action) {
        entries_.push_back({type, std::move(action)});
        return *this;
    }
    // Convenience: an action that needs no event.
    EventTrigger& on(PointerEventType type, std::function<void(Object&)> action) {
        return on(type, Action([a = std::move(action)](Object& o, PointerEvent&) { a(o); }));
    }

    void onPointerEnter(PointerEvent& e) override { fire(PointerEventType::Enter, e); }
    void onPointerExit(PointerEvent& e) override { fire(PointerEventType::Exit, e); }
    void onPointerDown(PointerEvent& e) override { fire(PointerEventType::Down, e); }
    void onPointerUp(PointerEvent& e) override { fire(PointerEventType::Up, e); }
    void onPointerClick(PointerEvent& e) override { fire(PointerEventType::Click, e); }

private:
    void fire(PointerEventType type, PointerEvent& e) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].type == type) {
                auto a = entries_[i].action;
                a(object(), e);
            }
    }
    struct Entry {
        PointerEventType type;
        Action action;
    };
    std::vector<Entry> entries_;
};

// A list of listeners raised by a control or widget (click, change, ...).
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    void add(Listener l) { listeners_.push_back(std::move(l)); }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    size_t size() const { return listeners_.size(); }
    void invoke(Args... args) const {
        auto copy = listeners_;  // a listener may add or clear listeners
        for (auto& l : copy) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
