#pragma once
// What the renderer's files share: renderer.cpp (the window, the frame and
// its painting), renderer_commands.cpp (the draw commands and clips) and
// renderer_caches.cpp (the SDL textures of pictures and texts).
#include <SDL.h>

#include <vector>

#include "engine/core/math.h"

namespace engine::renderer_parts {

inline SDL_Color toSdl(Color c) {
    return {Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a)};
}

// An upright rectangle (lower-left, upper-left, upper-right, lower-right)
// whose texture runs the same way: drawn by SDL's rectangle paths, which
// are far cheaper than triangles in the software renderer.
bool uprightRect(const std::vector<Vec2>& p, const std::vector<Vec2>& uv, bool textured);

}  // namespace engine::renderer_parts
