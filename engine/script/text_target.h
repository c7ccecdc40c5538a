#pragma once
// Finds a control by the text it shows, as `tap-text` does: the frontmost
// control whose own or child label shows exactly that text (tags stripped,
// the label visible on screen) and that a tap at its centre, or else at its
// label's, would reach. A label's control is the nearest self-or-ancestor
// that takes taps (a button, toggle, trigger...), or else the nearest that
// is hit-testable (a card under its title).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class App;
class Object;

struct TextTarget {
    std::optional<Vec2> at;            // where to tap; nothing when no control fits
    std::vector<std::string> onScreen;  // every label's text, in drawing order, once each
};

TextTarget controlShowing(const App& app, std::string_view text);

// The nearest self-or-ancestor with an enabled tap handler, or null.
Object* controlAbove(Object& object);
// The nearest self-or-ancestor with a hit-testable graphic, or null.
Object* hitTestableAbove(Object& object);

}  // namespace engine
