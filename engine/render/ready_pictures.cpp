#include "engine/render/ready_pictures.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

// The picture's rectangle as an SDL surface, rows top-down (as uploaded).
SDL_Surface* surfaceOf(const Texture& t, const SDL_Rect& src) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const size_t row = static_cast<size_t>(t.width()) * 4;
    const std::vector<uint8_t>& px = t.pixelsToCopy();
    for (int y = 0; y < src.h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    &px[static_cast<size_t>(t.height() - 1 - src.y - y) * row + static_cast<size_t>(src.x) * 4],
                    static_cast<size_t>(src.w) * 4);
    return s;
}

// SDL's own smooth stretch, the one its software renderer scales with.
SDL_Surface* scaled(SDL_Surface* from, int w, int h) {
    if (from->w == w && from->h == h) return from;
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const bool ok = to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
    SDL_FreeSurface(from);
    if (!ok && to) SDL_FreeSurface(to);
    return ok ? to : nullptr;
}

// Each channel times the tint's, over 255, as SDL's blitters modulate.
void tint(uint8_t* pixels, int w, int h, int pitch, ReadyPictures::Tint t) {
    if (t == ReadyPictures::Tint{}) return;
    const unsigned k[4] = {t.r, t.g, t.b, t.a};
    for (int y = 0; y < h; ++y) {
        uint8_t* p = pixels + static_cast<size_t>(y) * pitch;
        for (int i = 0; i < w * 4; ++i) p[i] = static_cast<uint8_t>(p[i] * k[i % 4] / 255);
    }
}

// The source pixel of each of `n` pixels across, from `from` pixels at
// `start`: SDL's blitter steps 16.16 fixed point from the middle of a pixel.
std::vector<int> nearestOf(int start, int from, int n) {
    const uint64_t step = (static_cast<uint64_t>(from) << 16) / static_cast<uint64_t>(n);
    std::vector<int> at(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        at[static_cast<size_t>(i)] = start + static_cast<int>((step / 2 + static_cast<uint64_t>(i) * step) >> 16);
    return at;
}

// The pixels [x0, x1) x [y0, y1) of the nearest-pixel copy, rows top-down.
std::vector<uint8_t> nearestBlock(const Texture& t, const std::vector<int>& cols, const std::vector<int>& rows, int x0,
                                  int x1, int y0, int y1) {
    std::vector<uint8_t> out(static_cast<size_t>(x1 - x0) * (y1 - y0) * 4);
    uint8_t* o = out.data();
    const std::vector<uint8_t>& px = t.pixelsToCopy();
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = &px[static_cast<size_t>(t.height() - 1 - rows[static_cast<size_t>(y)]) * t.width() * 4];
        for (int x = x0; x < x1; ++x, o += 4)
            std::memcpy(o, row + static_cast<size_t>(cols[static_cast<size_t>(x)]) * 4, 4);
    }
    return out;
}

// The first of the sorted `at` not below v.
int firstFrom(const std::vector<int>& at, int v) {
    return static_cast<int>(std::lower_bound(at.begin(), at.end(), v) - at.begin());
}

}  // namespace

SDL_Texture* ReadyPictures::get(SDL_Renderer* renderer, const Texture& picture, const SDL_Rect& src, int w, int h,
                                Tint t, bool smooth) {
    if (!fits(w, h) || src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > picture.width() ||
        src.y + src.h > picture.height())
        return nullptr;
    const size_t size = static_cast<size_t>(w) * h * 4;
    const Key key{picture.id(), src.x, src.y, src.w, src.h, w, h, t, smooth};
    auto it = entries_.find(key);
    if (it != entries_.end() &&
        (it->second.version == picture.version() || (!smooth && updateNearest(key, it->second, picture)))) {
        it->second.version = picture.version();
        it->second.lastPaint = paint_;
        return it->second.sdl;
    }
    std::vector<uint8_t> nearest;
    SDL_Surface* s = nullptr;
    if (smooth) {
        SDL_Surface* from = surfaceOf(picture, src);
        if (!(s = from ? scaled(from, w, h) : nullptr)) return nullptr;
        tint(static_cast<uint8_t*>(s->pixels), w, h, s->pitch, t);
    } else {
        nearest = nearestBlock(picture, nearestOf(src.x, src.w, w), nearestOf(src.y, src.h, h), 0, w, 0, h);
        tint(nearest.data(), w, h, w * 4, t);
    }
    if (it == entries_.end()) {
        // Streaming: the renderer reads its pixels to blend them itself (blend_onto.h).
        SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!tex) {
            if (s) SDL_FreeSurface(s);
            return nullptr;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        it = entries_.emplace(key, Entry{tex, 0, 0}).first;
        bytes_ += size;
    }
    if (s) {
        SDL_UpdateTexture(it->second.sdl, nullptr, s->pixels, s->pitch);
        SDL_FreeSurface(s);
    } else {
        SDL_UpdateTexture(it->second.sdl, nullptr, nearest.data(), w * 4);
    }
    it->second.version = picture.version();
    it->second.lastPaint = paint_;
    return it->second.sdl;
}

// A picture gliding across the screen is drawn a pixel wider or taller now
// and then (its float size truncated where it stands): the copies a pixel
// from its size stay too.
void ReadyPictures::keep(const Texture& picture, const SDL_Rect& src, int w, int h, Tint t, bool smooth) {
    const Key from{picture.id(), src.x, src.y, src.w, src.h, w - 1, h - 1, t, smooth};
    for (auto it = entries_.lower_bound(from); it != entries_.end() && it->first.id == picture.id(); ++it) {
        const Key& k = it->first;
        if (k.sx != src.x || k.sy != src.y || k.sw != src.w || k.sh != src.h || k.w > w + 1) break;
        if (k.h >= h - 1 && k.h <= h + 1 && k.tint == t && k.smooth == smooth) it->second.lastPaint = paint_;
    }
}

// Only the pixels whose source lies in the rectangle changed since the
// copy was made; false when that is not known (the copy is made again).
bool ReadyPictures::updateNearest(const Key& key, const Entry& e, const Texture& picture) {
    const auto changed = picture.changedSince(e.version);
    if (!changed) return false;
    const std::vector<int> cols = nearestOf(key.sx, key.sw, key.w), rows = nearestOf(key.sy, key.sh, key.h);
    const int top = picture.height() - changed->y - changed->h;  // the rectangle's rows, top-down
    const int x0 = firstFrom(cols, changed->x), x1 = firstFrom(cols, changed->x + changed->w);
    const int y0 = firstFrom(rows, top), y1 = firstFrom(rows, top + changed->h);
    if (x1 <= x0 || y1 <= y0) return true;
    std::vector<uint8_t> block = nearestBlock(picture, cols, rows, x0, x1, y0, y1);
    tint(block.data(), x1 - x0, y1 - y0, (x1 - x0) * 4, key.tint);
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    return SDL_UpdateTexture(e.sdl, &r, block.data(), r.w * 4) == 0;
}

void ReadyPictures::startPaint() {
    ++paint_;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.lastPaint + kKeepPaints < paint_ ? erase(it) : std::next(it);
    while (bytes_ > kMaxBytes) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastPaint < b.second.lastPaint;
        });
        erase(oldest);
    }
}

void ReadyPictures::drop(uint64_t textureId) {
    for (auto it = entries_.begin(); it != entries_.end();) it = it->first.id == textureId ? erase(it) : std::next(it);
}

void ReadyPictures::clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.sdl);
    entries_.clear();
    bytes_ = 0;
}

ReadyPictures::Entries::iterator ReadyPictures::erase(Entries::iterator it) {
    SDL_DestroyTexture(it->second.sdl);
    bytes_ -= static_cast<size_t>(it->first.w) * it->first.h * 4;
    return entries_.erase(it);
}

}  // namespace engine
