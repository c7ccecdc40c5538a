#pragma once
// A picture blended onto the software renderer's target surface by our own
// code, four pixels at a time, with the very arithmetic of SDL's blitter
// for that pair of formats (its results, byte for byte, are what the tests
// hold it to): SDL blends a picture of bytes R, G, B, A onto a surface of
// bytes B, G, R, X one pixel and channel at a time, several times slower.
//   alpha 0: the surface is left; 255: the picture's pixel is copied;
//   else each colour d + ((s - d) * a >> 8), and X a + (x * (255 - a) >> 8).
#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

// Whether the surface's pixels are bytes B, G, R, X (ARGB8888 or RGB888).
bool blendsOnto(const SDL_Surface* target);
// `rows` x `width` pixels of RGBA bytes (rows `pitch` bytes apart) onto the
// target at `to` (its size, the picture's), within `clip`; false (nothing
// done) when the target's format is not one blendsOnto takes.
bool blendOnto(SDL_Surface* target, const SDL_Rect& clip, const uint8_t* pixels, int pitch, const SDL_Rect& to);
// One row: n pixels of RGBA bytes onto n of B, G, R, X bytes.
void blendRow(const uint8_t* from, uint8_t* onto, int n);

}  // namespace engine
