#pragma once
// The colour an image, a sprite or a label is drawn in, as `expect colour`
// reads it: its colour (times a control's tint) times the picture's colour
// at the picture's centre, times the alpha of enclosing canvas groups. A
// label's is its base colour (before any rich-text colour tags). A solid
// colour has no picture (white); a missing picture is drawn as its
// placeholder, whose fill colour stands in. Read from the components, so
// no frame needs painting.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Object;

struct DrawnColour {
    Color colour;
    std::string why;  // set when nothing is drawn: the reason
};

// Nothing when the object has no image, raw image, sprite or label of its own.
std::optional<DrawnColour> drawnColourOf(const Object& object);

}  // namespace engine
