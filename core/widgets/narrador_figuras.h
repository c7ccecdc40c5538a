#pragma once
// Pieces of the drawn narrators of the intro screens: rounded shapes that
// take no taps, and looping clips that swing one property through values.
#include <initializer_list>
#include <string>

#include "core/widgets/ui_kit.h"
#include "engine/anim/clips.h"

namespace ondrel::kit {

// A clip of one property through `valores`, evenly spaced over `length`
// seconds a round.
engine::AnimClip vaiven(engine::AnimProperty p, std::initializer_list<float> valores, float length, bool loop = true);

// A plain image with rounded corners of `radius` that lets taps through.
engine::Object& forma(engine::Object& parent, const std::string& name, Box b, engine::Color c, float radius);

}  // namespace ondrel::kit
