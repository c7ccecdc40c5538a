#include "engine/input/input.h"

namespace engine {

Input& Input::instance() {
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
}

void Input::reset() {
    *this = Input{};
}

}  // namespace engine
