// Delayed calls: a component's named calls, run once their time is due and
// cancelled by name, with their owner or with the stage they were made for.
#include "engine/core/app.h"

#include <algorithm>
#include <string>

#include "engine/core/app_parts.h"

namespace engine {

using app_parts::kTimeEpsilon;

void App::invoke(Component& owner, std::string name, double seconds, std::function<void()> fn, const Stage* stage) {
    if (owner.destroyed_ || frozen(owner)) return;
    invokes_.push_back(Invoke{&owner, std::move(name), time_.time + seconds, time_.frameCount, std::move(fn),
                              time_.time, stage ? stage->id() : 0});
}

void App::runInvokes() {
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].dead || time_.frameCount <= invokes_[i].issuedFrame ||
            time_.time + kTimeEpsilon < invokes_[i].dueAt || held(invokes_[i].owner->object()))
            continue;
        invokes_[i].dead = true;
        // The list may grow while it runs: nothing of the entry is read after.
        auto fn = std::move(invokes_[i].fn);
        Component& owner = *invokes_[i].owner;
        const std::string hook = "delayed call " + invokes_[i].name;
        guarded(owner, hook, fn);
    }
    std::erase_if(invokes_, [](const Invoke& i) { return i.dead; });
}

void App::cancelInvoke(const Component& owner, std::string_view name) {
    for (auto& i : invokes_)
        if (i.owner == &owner && i.name == name) i.dead = true;
}

void App::cancelInvokesOf(const Component& owner) {
    for (auto& i : invokes_)
        if (i.owner == &owner) i.dead = true;
}

bool App::isInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Invoke& i) { return !i.dead && i.owner == &owner && i.name == name; });
}

size_t App::pendingInvokeCount() const {
    return static_cast<size_t>(std::count_if(invokes_.begin(), invokes_.end(), [](auto& i) { return !i.dead; }));
}

}  // namespace engine
