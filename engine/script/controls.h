#pragma once
// What a child can touch on the current frame: the controls that take taps
// and the objects that take drags, visible and on screen, in drawing order;
// and the dialog that stands open in front of the screen, if any.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class App;
class Component;
class Object;

// An enabled component that answers presses or clicks (an interactable
// selectable, or a handler that takes them).
bool takesTaps(const Component& c);
// An enabled component that answers drags.
bool takesDrags(const Component& c);
// An enabled component that changes when the pointer rests on it (it takes
// the pointer's entering or leaving).
bool takesHover(const Component& c);
// The object, or something active below it, has a graphic that takes hits.
bool hitTestable(const Object& o);

struct Touchable {
    Object* object;
    Rect box;      // on screen, y up, cut to the screen and its masks
    size_t order;  // in drawing order: later is in front
    bool drags;    // takes drags (else taps)
};

// Every control that takes taps and every object that takes drags, whose
// box shows on screen at least a few pixels, in drawing order.
std::vector<Touchable> touchables(const App& app);

struct OpenDialog {
    Object* object;  // the panel over the whole screen, or what holds it and the window
    size_t order;    // the panel's place in drawing order
};

// A dialog a child sees open: a panel drawn dim or opaque over the whole
// screen, holding controls of its own, in front of controls of the screen;
// or such a backdrop with the dialog's window beside it under one object
// over the whole screen (then that object is the dialog). The frontmost
// such panel; nothing when none.
std::optional<OpenDialog> openDialog(const App& app);

// The object is the dialog's or lies below it.
bool inside(const Object& object, const Object& dialog);

}  // namespace engine
