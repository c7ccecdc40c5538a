#pragma once
// Input of this frame: pointer (mouse and touches as one kind of pointer),
// keys and typed text. The platform layer, or a test, queues events; the
// event system consumes them in the input phase of the frame.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { Unknown, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
                 Space, Enter, Return, Escape, Backspace, Delete, Left, Right, Up, Down, Tab, Home, End };

struct PointerInput {
    enum class Phase { Down, Move, Up } phase;
    int id = 0;
    Vec2 position;  // screen pixels, origin lower-left
};

struct KeyInput {
    Key key;
    bool down;
};

class Input {
public:
    static Input& instance();

    // Queued by the platform or tests; consumed by beginFrame.
    void queuePointer(PointerInput p) { pendingPointers_.push_back(p); }
    void queueKey(KeyInput k) { pendingKeys_.push_back(k); }
    void queueText(std::string utf8) { pendingText_ += utf8; }

    // Moves the queued events into this frame's view.
    void beginFrame();
    const std::vector<PointerInput>& pointers() const { return pointers_; }
    const std::string& text() const { return text_; }
    bool keyDown(Key k) const { return pressed_.count(static_cast<int>(k)) > 0; }
    bool keyUp(Key k) const { return released_.count(static_cast<int>(k)) > 0; }
    bool key(Key k) const { return held_.count(static_cast<int>(k)) > 0; }
    const std::vector<KeyInput>& keys() const { return keys_; }

    // While off, pointer ids other than 0 are ignored.
    bool multiTouchEnabled = true;
    Vec2 lastPointerPosition;
    void reset();

private:
    std::vector<PointerInput> pendingPointers_, pointers_;
    std::vector<KeyInput> pendingKeys_, keys_;
    std::string pendingText_, text_;
    std::unordered_set<int> pressed_, released_, held_;
};

}  // namespace engine
