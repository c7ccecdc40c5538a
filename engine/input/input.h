#pragma once
// Input of this frame: pointer (mouse and touches as one kind of pointer),
// keys and typed text. The platform layer, or a test, queues events; the
// event system consumes them in the input phase of the frame.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Enter,
    Return,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Tab,
    Home,
    End
};

struct PointerInput {
    enum class Phase { Down, Move, Up } phase;
    int id = 0;
    Vec2 position;  // screen pixels, origin lower-left
};

// A pointer as polled this frame: where it is, whether it is down, and
// whether it went down or up during this frame.
struct PointerPoll {
    Vec2 position;
    bool held = false;
    bool pressed = false;
    bool released = false;
};

struct KeyInput {
    Key key;
    bool down;
};

class Input {
public:
    static Input& current();

    // Queued by the platform or tests; consumed by beginFrame.
    void queuePointer(PointerInput p) { pendingPointers_.push_back(p); }
    void queueKey(KeyInput k) { pendingKeys_.push_back(k); }
    void queueText(std::string utf8) { pendingText_ += utf8; }
    void queueScroll(Vec2 steps) { pendingScroll_ += steps; }

    // Moves the queued events into this frame's view.
    void beginFrame();
    const std::vector<PointerInput>& pointers() const { return pointers_; }
    const std::string& text() const { return text_; }
    bool keyDown(Key k) const { return pressed_.count(static_cast<int>(k)) > 0; }
    bool keyUp(Key k) const { return released_.count(static_cast<int>(k)) > 0; }
    bool key(Key k) const { return held_.count(static_cast<int>(k)) > 0; }
    const std::vector<KeyInput>& keys() const { return keys_; }
    // Wheel steps of this frame (y up).
    Vec2 scroll() const { return scroll_; }

    // Polled pointer state, readable by any component after the input phase
    // (the mouse is pointer 0). A pointer not seen reads as all false.
    PointerPoll pointer(int id = 0) const;
    bool pointerHeld(int id = 0) const { return pointer(id).held; }
    bool pointerPressed(int id = 0) const { return pointer(id).pressed; }
    bool pointerReleased(int id = 0) const { return pointer(id).released; }
    Vec2 pointerPosition(int id = 0) const { return pointer(id).position; }
    // Pointers held now or let go this frame (fingers on a touch screen).
    int touchCount() const;

    // While off, pointer ids other than 0 are ignored, by routing and polling.
    bool multiTouchEnabled = true;
    Vec2 lastPointerPosition;
    void reset();

private:
    std::vector<PointerInput> pendingPointers_, pointers_;
    std::vector<KeyInput> pendingKeys_, keys_;
    std::string pendingText_, text_;
    std::unordered_set<int> pressed_, released_, held_;
    Vec2 pendingScroll_, scroll_;
    std::map<int, PointerPoll> polled_;
    void pollPointers();
};

}  // namespace engine
