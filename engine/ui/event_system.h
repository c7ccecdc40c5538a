#pragma once
// Routes this frame's pointer and keyboard input to UI handlers.
//
// The pointer hits the frontmost graphic (last in walkUi order) that has
// raycastTarget on, is enabled, is not under a canvas group that blocks
// hits, lies within its clip and passes its hitTest. For each kind of
// event the nearest self-or-ancestor object with a handler of that kind
// gets it, on every such component. Up and click go to the object that
// took the down; a drag past kDragThreshold goes to the nearest object that
// handles drags, and when that is not the pressed object the pressed object
// gets its up at once and no click. The wheel goes to the nearest scroll
// handler under the mouse. A handler that takes only some kinds of event
// (IPointerFilter) is passed by for the others.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/ui/events.h"

namespace engine {

class App;
class Object;

class EventSystem {
public:
    static constexpr float kDragThreshold = 10.f;  // pixels from the press

    explicit EventSystem(App& app) : app_(app) {}
    // The event system of the app installed last; null when none.
    static EventSystem* current();

    // One frame of input: layouts, Input::beginFrame, pointers, keyboard.
    void processFrame();

    // The frontmost hit-testable object under a screen point, or null.
    Object* raycast(Vec2 screenPoint) const;
    // A pointer that has not moved over UI that has not changed (hit-test
    // wise) is not hit-tested again.
    bool isPointerOverUi(int pointerId = 0) const;
    // Where the pointer is; nothing before its first event (or after a finger lifted).
    std::optional<Vec2> pointerPosition(int pointerId = 0) const;
    // Hit-tests of still pointers run so far (moved ones are always hit-tested).
    uint64_t stillHitTests() const { return stillHitTests_; }
    // Whether a pointer standing still is over another object than the one
    // it hovers (the UI moved under it after this frame's hit tests).
    bool hoverStale() const;

    Object* selected() const { return selected_.get(); }
    // Deselects the old object's selectables and selects the new one's.
    void setSelected(Object* o);

private:
    struct PointerState {
        Vec2 position, pressPosition;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Handle<Object> hit;                   // raycast result at the press
        Handle<Object> pressed;               // took the down; gets up and click
        Handle<Object> drag;                  // handles the drag
        std::vector<Handle<Object>> hovered;  // object under the pointer and its ancestors
        // The last hit-test of the pointer standing still: where, over which
        // UI (its hitState), and what it hit.
        std::optional<Vec2> testedAt;
        uint64_t testedOver = 0;
        Handle<Object> tested;
    };

    void pointerDown(int id, PointerState& s, Vec2 p);
    void pointerMove(int id, PointerState& s, Vec2 p);
    void pointerUp(int id, PointerState& s, Vec2 p);
    void updateHover(int id, PointerState& s, Object* now);
    std::optional<Object*> lastHit(const PointerState& s, bool drawnWalkServes) const;
    Object* stillHit(PointerState& s);
    uint64_t hitState(bool drawnWalkServes) const;
    void endSwitchedOffPresses();
    void routeScroll(Vec2 steps);
    void routeKeyboard();
    PointerEvent eventFor(int id, const PointerState& s, Vec2 delta = {}) const;

    App& app_;
    std::map<int, PointerState> pointers_;
    uint64_t stillHitTests_ = 0;
    Handle<Object> selected_;
};

// Registers the input phase (layouts, pointer routing, keyboard into the
// focused input field) and the layout pass before drawing.
void installUiSystem(App& app);

}  // namespace engine
