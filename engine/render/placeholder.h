#pragma once
// Stand-ins for pictures the assets folder lacks: a rounded rectangle in the
// palette colour of the picture's group (the first part of its name, so
// "emociones/alegria" and "emociones/miedo" share a colour) with a short
// caption: the given one, or the last part of the name.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

Color placeholderColor(std::string_view spriteName);
std::string placeholderCaption(std::string_view spriteName, std::string_view caption);

// `local` is the area in local units; toScreen maps it to screen pixels.
void drawPlaceholder(DrawList& out, Rect local, const Affine2& toScreen, std::string_view spriteName,
                     std::string_view caption, Color tint);

}  // namespace engine
