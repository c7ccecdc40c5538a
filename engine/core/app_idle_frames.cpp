// Idle frames: whether the next frame could change anything, and if not,
// how long the window loop may wait; and what keeps the frames going.
#include "engine/core/app.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/app_parts.h"

namespace engine {

using app_parts::pathOf;
using app_parts::runsHooks;
using app_parts::typeName;

std::optional<double> App::idleFor() const {
    if (quit_ || pendingWork() || busyComponent()) return std::nullopt;
    double due = nextDue();
    for (size_t i = 0; i < wakeTests_.size() && due > 0; ++i) due = std::min(due, wakeTests_[i](*this));
    if (due <= 0) return std::nullopt;
    return due;
}

bool App::pendingWork() const {
    return (pendingScene_ && !hold_) || !newComponents_.empty() || !toDestroy_.empty() || !toRemove_.empty() ||
           !endOfFrame_.empty();
}

std::string App::whyNotIdle() const {
    if (quit_) return "quitting";
    if (pendingWork()) return "a load, a start, a destroy or an end-of-frame call is pending";
    if (const Component* c = busyComponent())
        return (c->started_ ? "the per-frame hooks of " : "the start of ") + typeName(*c) + " on \"" +
               pathOf(c->object()) + "\"";
    if (nextDue() <= 0) return "a sequence waits for a frame or a condition";
    for (const WakeTest& test : wakeTests_)
        if (test(*this) <= 0) return "a module (animation, video, capture, contact or hover) needs the next frame";
    return "";
}

// A component that would start, or whose real per-frame hooks would run.
const Component* App::busyComponent() const {
    constexpr uint8_t allEmpty = Component::kEmptyUpdate | Component::kEmptyFixedUpdate | Component::kEmptyLateUpdate;
    for (const Component* c : unstarted_)
        if (c->awoken_ && !c->removed_ && c->isActiveAndEnabled() && acts(*c)) return c;
    for (const Component* c : components_)
        if ((c->emptyHooks_ & allEmpty) != allEmpty && !c->removed_ && runsHooks(*c) &&
            app_parts::perFrame(*this, *c) && !c->resting())
            return c;
    return nullptr;
}

// Unscaled seconds until a sequence's timed wait, a delayed call or a leave
// is due; 0 when a sequence waits for a frame or a condition. Steps held
// behind a question wait for its answer, which an event brings.
double App::nextDue() const {
    constexpr double never = std::numeric_limits<double>::infinity();
    auto scaled = [this](double at) {
        return time_.timeScale > 0 ? std::max(0.0, (at - time_.time) / time_.timeScale) : never;
    };
    double due = leave_ && !leave_->applied ? scaled(leave_->at) : never;
    for (const auto& r : sequences_) {
        if (r->dead || r->done || held(r->owner->object())) continue;
        if (r->kind == WaitKind::Scaled)
            due = std::min(due, scaled(r->resumeAt));
        else if (r->kind == WaitKind::Realtime)
            due = std::min(due, std::max(0.0, r->resumeAt - time_.unscaledTime));
        else
            return 0;
    }
    for (const Invoke& i : invokes_)
        if (!i.dead && !held(i.owner->object())) due = std::min(due, scaled(i.dueAt));
    return due;
}

}  // namespace engine
