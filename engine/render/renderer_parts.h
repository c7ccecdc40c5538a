#pragma once
// What the renderer's files share: renderer.cpp (the window, the frame and
// its painting), renderer_commands.cpp (the draw commands and clips) and
// renderer_caches.cpp (the SDL textures of pictures and texts).
#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/ready_pictures.h"

namespace engine::renderer_parts {

inline SDL_Color toSdl(Color c) {
    return {Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a)};
}

// Where SDL's software renderer places an upright picture: the texture's
// rectangle drawn (rows top-down) and the output pixels it covers (its
// float rectangle truncated).
struct Placement {
    SDL_Rect src, to;
};
Placement placed(const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, int w, int h, int outH);

// A picture the software renderer draws from a ready copy: the picture,
// where and from which of its rectangles, and its tint.
struct ReadyDraw {
    const Texture* picture;
    SDL_Rect src, to;
    ReadyPictures::Tint tint;
};

// An upright rectangle (lower-left, upper-left, upper-right, lower-right)
// whose texture runs the same way: drawn by SDL's rectangle paths, which
// are far cheaper than triangles in the software renderer.
bool uprightRect(const std::vector<Vec2>& p, const std::vector<Vec2>& uv, bool textured);

// The pixel size a text is drawn at: its font size as scaled on screen.
int drawnFontSize(const DrawText& t);
// The fonts (size, bold) the list's texts are drawn with, each once.
std::vector<std::pair<int, bool>> fontsDrawn(const DrawList& list);

}  // namespace engine::renderer_parts
