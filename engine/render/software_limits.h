#pragma once
// What SDL 2.26's software renderer draws safely, and the draws cut or
// cropped to stay within it. Its arithmetic is 32-bit int throughout:
//
// Triangles (SDL_triangle.c). Each corner is truncated to a whole pixel and
// doubled (one fixed-point bit).
//   - Which pixels a triangle covers comes from edge functions, cross
//     products of coordinate differences within its bounding box: they stay
//     within int while the box is under 16384 pixels a side.
//   - A textured triangle finds each texel from s2 * area, where area is
//     4 |C| (C the cross product of its whole-pixel corners, twice its area
//     in pixels) and s2 the texel column or row of its third corner, up to
//     the picture's width or height. Past 4 |C| s2 > 2^31 - 1 the product
//     wraps and the texel read lies outside the picture: the fault. (A
//     pie's slice at 3840x2160: C = 714,610 on a picture of 796, some
//     2.27e9.)
// Copies (SDL_render_sw.c, SDL_surface.c, SDL_rotate.c).
//   - A scaled copy whose destination leaves the target is first scaled
//     whole into a temporary surface of the destination's size; SDL refuses
//     to scale past 65535 pixels a side (the copy is dropped).
//   - A turned copy is scaled and turned into temporary surfaces of its
//     full turned size, and walks its source in 16.16 fixed point, which
//     wraps past 32767 pixels a side.
//   - Coordinates are truncated to int and summed in int.
//
// So every triangle handed to SDL has a box of at most kMaxTriangleSide
// (the largest frame the app takes, well inside 16383; two such triangles
// SDL merges into one copy stay within kMaxTemporaryPixels too) and, when
// textured, 4 |C| times the picture's larger side within 2^31 - 1. A draw
// with a triangle past either is clipped to the pixels it can reach and cut
// along a grid of tiles small enough for any piece to keep both; the
// pieces share every corner along their common edges, so nothing shows
// between them. Draws within both are handed over as they are.
#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::software_limits {

constexpr int kMaxTriangleSide = 8192;
constexpr int64_t kMaxTemporaryPixels = int64_t{8192} * 8192;
constexpr int kMaxScaledSide = 65535;
constexpr int kMaxTurnedSide = 32767;
// Past this far from the origin a coordinate is no longer a whole pixel in
// a float, and SDL's int sums come near their end: such draws are clipped.
constexpr float kFar = 1 << 24;

// A triangle's corner as SDL takes it: pixels, y down; texture 0..1.
struct Corner {
    float x = 0, y = 0, u = 0, v = 0;
};

// Whether SDL's software renderer draws the triangle safely; `pictureSide`
// is the larger side of its picture, 0 for a plain colour.
bool fits(const Corner& a, const Corner& b, const Corner& c, int pictureSide);
// Whether every triangle of the draw (three indices each) does.
bool fits(const std::vector<Corner>& corners, const std::vector<int>& indices, int pictureSide);
// The side of the tiles a textured draw is cut along, so that any triangle
// within one fits.
int tileSide(int pictureSide);
// The triangles (three indices each) clipped to `region` and cut along the
// tiles, as corners three by three, each triangle one that fits.
std::vector<Corner> cut(const std::vector<Corner>& corners, const std::vector<int>& indices, const SDL_Rect& region,
                        int pictureSide);

// Whether `r` lies within kFar of the origin.
bool near(const SDL_FRect& r);

// A copy of the picture's rectangle `src` to `dst` (pixels, y down) on a
// target of `targetW` x `targetH`, as SDL is asked for it.
struct Copy {
    SDL_Rect src;
    SDL_FRect dst;
};
// Whether SDL scales and places that copy safely.
bool fits(const Copy& c, int targetW, int targetH);
// The part of the copy that reaches `region`, on whole source pixels, the
// scale kept: nothing when none of it shows.
std::optional<Copy> crop(const Copy& c, const SDL_Rect& region);

// Whether SDL turns a copy `w` x `h` by `degrees` safely.
bool turnedFits(const SDL_FRect& dst, double degrees);

}  // namespace engine::software_limits
