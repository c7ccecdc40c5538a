/*
 * Turns an emoji cluster into a texture of the asked height: the font's picture is rendered,
 * averaged down by shrunk and kept under its text and height. Later calls with the same pair share
 * that texture until the store is emptied.
 */
#include "engine/render/emoji_pictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/emoji.h"

namespace engine {
namespace {

// Whichever limit is met first empties the store: 64 x 64 pictures take 16 KB each and meet the
// count, 128 x 128 ones take 64 KB and reach 8 MB at 128 pictures.
constexpr size_t kKept = 256, kKeptBytes = 8u << 20;

// The surface (ARGB, rows top-down) averaged down to w x h, rows bottom-up;
// colours weighted by their alpha, so no dark fringe grows at the edges.
std::vector<uint8_t> shrunk(SDL_Surface* s, int w, int h) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4, 0);
    const float fx = static_cast<float>(s->w) / w, fy = static_cast<float>(s->h) / h;
    const SDL_PixelFormat* f = s->format;
    for (int y = 0; y < h; ++y) {
        // From 136 rows to 32, fy is 4.25: row 0 averages source rows 0 to 3, row 1 rows 4 to 7.
        // When the picture is enlarged the range could be empty, so at least one row is taken.
        const int y0 = static_cast<int>(y * fy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * fy));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(x * fx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * fx));
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = y0; sy < std::min(y1, s->h); ++sy) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) +
                                                                  sy * s->pitch);
                for (int sx = x0; sx < std::min(x1, s->w); ++sx, ++n) {
                    Uint8 pr, pg, pb, pa;
                    SDL_GetRGBA(row[sx], f, &pr, &pg, &pb, &pa);
                    // An opaque red pixel beside a clear one gives red 255 * 255 / 255 = 255, with
                    // alpha 255 / 2 rounded to 128.
                    r += pr * pa, g += pg * pa, b += pb * pa, a += pa;
                }
            }
            uint8_t* p = &out[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            // A wholly clear area stays zero, which also avoids dividing by no alpha.
            if (a <= 0 || n == 0) continue;
            p[0] = static_cast<uint8_t>(std::lround(r / a));
            p[1] = static_cast<uint8_t>(std::lround(g / a));
            p[2] = static_cast<uint8_t>(std::lround(b / a));
            p[3] = static_cast<uint8_t>(std::lround(a / n));
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<Texture> emojiPicture(const std::string& utf8, int height) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> kept;
    static size_t bytes = 0;
    // Clamped before the key is made, so heights 1024 and 2000 share one picture.
    height = std::clamp(height, 1, 1024);
    const auto key = std::make_pair(utf8, height);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    SDL_Surface* s = emoji::render(utf8);
    if (!s) return nullptr;
    std::shared_ptr<Texture> t;
    if (s->w > 0 && s->h > 0 && SDL_LockSurface(s) == 0) {
        const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(s->w) * height / s->h)));
        t = std::make_shared<Texture>(w, height, shrunk(s, w, height));
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    // Checked before the new picture is added, so the total can pass the byte limit by less than
    // that one picture.
    if (kept.size() >= kKept || bytes >= kKeptBytes) {  // what the frames still draw, they still hold
        kept.clear();
        bytes = 0;
    }
    if (t) bytes += static_cast<size_t>(t->width()) * t->height() * 4;
    // A null from an empty surface or a failed lock is kept as well, and the next call returns it
    // without rendering again.
    return kept[key] = t;
}

}  // namespace engine
