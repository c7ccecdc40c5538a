/*
 * Turns the events queued between frames into one frame's view of pointers, keys, text and scroll.
 * beginFrame takes over the queues, derives key presses, releases and held keys from them, then
 * updates the polled pointers that pointer and touchCount read. Held state carries across frames,
 * while presses and releases last a single frame.
 */
#include "engine/input/input.h"

namespace engine {

Input& Input::current() {
    static Input input;
    return input;
}

void Input::beginFrame() {
    pointers_ = std::move(pendingPointers_);
    pendingPointers_.clear();
    keys_ = std::move(pendingKeys_);
    pendingKeys_.clear();
    text_ = std::move(pendingText_);
    pendingText_.clear();
    pressed_.clear();
    released_.clear();
    // Events apply in order, so a key pressed and let go within one frame is in pressed_ and
    // released_ but not in held_.
    for (const KeyInput& k : keys_) {
        int code = static_cast<int>(k.key);
        if (k.down) {
            pressed_.insert(code);
            held_.insert(code);
        } else {
            released_.insert(code);
            held_.erase(code);
        }
    }
    if (!pointers_.empty()) lastPointerPosition = pointers_.back().position;
    scroll_ = pendingScroll_;
    pendingScroll_ = {};
    pollPointers();
}

void Input::pollPointers() {
    // Fingers lifted last frame are gone; the mouse stays where it was.
    std::erase_if(polled_, [](const auto& p) { return p.first > 0 && !p.second.held; });
    for (auto& [id, p] : polled_) p.pressed = p.released = false;
    for (const PointerInput& e : pointers_) {
        if (e.id > 0 && !multiTouchEnabled) continue;
        PointerPoll& p = polled_[e.id];
        p.position = e.position;
        if (e.phase == PointerInput::Phase::Down) p.pressed = p.held = true;
        if (e.phase == PointerInput::Phase::Up) {
            p.released = true;
            p.held = false;
        }
    }
}

PointerPoll Input::pointer(int id) const {
    auto it = polled_.find(id);
    return it == polled_.end() ? PointerPoll{} : it->second;
}

int Input::touchCount() const {
    int n = 0;
    for (const auto& [id, p] : polled_) n += p.held || p.released;
    return n;
}

// Also drops events still queued and turns multiTouchEnabled back on.
void Input::reset() { *this = Input{}; }

}  // namespace engine
