#pragma once
// What the renderer's files share: renderer.cpp (the window, the frame and
// its painting), renderer_commands.cpp (the draw commands and clips) and
// renderer_caches.cpp (the SDL textures of pictures and texts).
#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine::renderer_parts {

inline SDL_Color toSdl(Color c) {
    return {Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a)};
}

// An upright rectangle (lower-left, upper-left, upper-right, lower-right)
// whose texture runs the same way: drawn by SDL's rectangle paths, which
// are far cheaper than triangles in the software renderer.
bool uprightRect(const std::vector<Vec2>& p, const std::vector<Vec2>& uv, bool textured);

// The pixel size a text is drawn at: its font size as scaled on screen.
int drawnFontSize(const DrawText& t);
// The fonts (size, bold) the list's texts are drawn with, each once.
std::vector<std::pair<int, bool>> fontsDrawn(const DrawList& list);

}  // namespace engine::renderer_parts
