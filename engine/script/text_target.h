#pragma once
// Finds a control by the text it shows, as `tap-text` does: the frontmost
// control that shows exactly that text (tags stripped, the label visible on
// screen) and that a tap would reach. A label's control is the nearest
// self-or-ancestor that takes taps (a button, toggle, trigger...) when it
// holds no other control, tapped at its centre or else at the label's; a
// label over a control beside it (an option's caption drawn over its
// button, both inside a pager) is tapped where it shows; with no control,
// the nearest hit-testable ancestor (a card under its title).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class App;
class Object;

struct TextTarget {
    std::optional<Vec2> at;             // where to tap; nothing when no control fits
    std::vector<std::string> onScreen;  // every label's text, in drawing order, once each
    std::string why;                    // when a label shows the text but no control fits
};

TextTarget controlShowing(const App& app, std::string_view text);

// The nearest self-or-ancestor with an enabled tap handler, or null.
Object* controlAbove(Object& object);
// The nearest self-or-ancestor with a hit-testable graphic, or null.
Object* hitTestableAbove(Object& object);

}  // namespace engine
