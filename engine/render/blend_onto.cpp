/*
 * Blends pictures of R, G, B, A bytes over 32-bit B, G, R, X surfaces. blendOnto checks the
 * surface's format, cuts the picture to what can be seen and hands each remaining row to blendRow.
 * With SSE2 a row goes four pixels at a time through blend2 and its last few through blendPixel;
 * otherwise blendPixel does it all. The two must give the same bytes, as which one a pixel meets
 * depends only on its place in the row.
 */
#include "engine/render/blend_onto.h"

#include <SDL.h>

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

void blendPixel(const uint8_t* s, uint8_t* d) {
    const int a = s[3];
    if (a == 0) return;
    if (a == 255) {
        d[0] = s[2], d[1] = s[1], d[2] = s[0], d[3] = 255;
        return;
    }
    // The shift must round down for negative differences too, as blend2 does: s 0 over d 255 at
    // alpha 128 is 255 + (-32640 >> 8) = 127, where a division would give 128.
    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(d[c] + (((s[2 - c] - d[c]) * a) >> 8));
    d[3] = static_cast<uint8_t>(a + ((d[3] * (255 - a)) >> 8));
}

#ifdef __SSE2__
// Two pixels in 16-bit lanes: the picture's (B, G, R, A once reordered)
// over the surface's (B, G, R, X). d + ((s - d) * a >> 8) is computed as
// (d * (256 - a) + s * a) >> 8, the same floor and never past 16 bits.
__m128i blend2(__m128i s, __m128i d) {
    s = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i k256 = _mm_set1_epi16(256), k255 = _mm_set1_epi16(255), zero = _mm_setzero_si128();
    // The sum can reach 255 * 256 = 65280, past a signed lane, so the shift has to be the logical
    // one.
    const __m128i colour = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k256, a)), _mm_mullo_epi16(s, a)), 8);
    const __m128i x = _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a)), 8));
    const __m128i lastLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    __m128i out = _mm_or_si128(_mm_andnot_si128(lastLane, colour), _mm_and_si128(lastLane, x));
    // The formula alone misses both ends: alpha 255 would turn s 255 over d 0 into 254, and alpha
    // 0 would lower an X of 255 to 254. These masks put s or d back whole.
    const __m128i opaque = _mm_cmpeq_epi16(a, k255), clear = _mm_cmpeq_epi16(a, zero);
    out = _mm_or_si128(_mm_andnot_si128(opaque, out), _mm_and_si128(opaque, s));
    return _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
}
#endif

}  // namespace

void blendRow(const uint8_t* from, uint8_t* onto, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 4));
        const __m128i a = _mm_and_si128(s, alphas);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;  // four clear pixels
        __m128i* at = reinterpret_cast<__m128i*>(onto + i * 4);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i lo = blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) blendPixel(from + i * 4, onto + i * 4);
}

bool blendsOnto(const SDL_Surface* target) {
    const Uint32 f = target ? target->format->format : 0;
    return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888;
}

bool blendOnto(SDL_Surface* target, const SDL_Rect& clip, const uint8_t* pixels, int pitch, const SDL_Rect& to) {
    if (!blendsOnto(target)) return false;
    const SDL_Rect bounds{0, 0, target->w, target->h};
    SDL_Rect within, r;
    // A picture wholly outside the clip or the surface counts as done, so the answer is true.
    if (!SDL_IntersectRect(&clip, &bounds, &within) || !SDL_IntersectRect(&to, &within, &r)) return true;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    // r lies inside `to`, so neither offset is negative: a picture placed at x -5 starts from its
    // column 5.
    for (int y = r.y; y < r.y + r.h; ++y)
        blendRow(pixels + static_cast<size_t>(y - to.y) * pitch + static_cast<size_t>(r.x - to.x) * 4,
                 static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch +
                     static_cast<size_t>(r.x) * 4,
                 r.w);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

}  // namespace engine
