/*
 * Stores pointer bindings and runs those matching an incoming event. Every binding goes through
 * one checked append, and the handler methods in the header all end in fire, which scans the list
 * in binding order.
 */
#include "engine/ui/events.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

EventTrigger& EventTrigger::on(PointerEventType type, Action action) {
    // Relies on Enter being the first enumerator and Scroll the last.
    const bool known = type >= PointerEventType::Enter && type <= PointerEventType::Scroll;
    if (!known || !action) {
        Log::write("EventTrigger on " + object().name() + ": cannot deliver a binding of kind " +
                   std::to_string(static_cast<int>(type)) + (action ? "" : " without an action"));
        return *this;
    }
    entries_.push_back({type, std::move(action)});
    return *this;
}

EventTrigger& EventTrigger::on(PointerEventType type, std::function<void(Object&)> action) {
    // Wrapped in the lambda below, an empty function would become a non-empty Action and pass the
    // check.
    if (!action) return on(type, Action());
    return on(type, Action([a = std::move(action)](Object& o, PointerEvent&) { a(o); }));
}

bool EventTrigger::takes(PointerEventType type) const {
    return std::any_of(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.type == type; });
}

void EventTrigger::fire(PointerEventType type, PointerEvent& e) {
    // The size is read again on each turn, so a binding of this type added by an action runs in
    // the same pass.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].type == type) {
            auto a = entries_[i].action;  // an action may add bindings
            a(object(), e);
        }
}

}  // namespace engine
