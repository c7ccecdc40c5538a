// The renderer's caches: an SDL texture for each picture, remade when the
// picture changes and dropped with it, and the rendered texts, the least
// recently drawn dropped first.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {
namespace {

std::string textKey(const std::string& text, int size, bool bold) {
    return std::to_string(size) + (bold ? "b:" : "r:") + text;
}

template <class Entry>
size_t bytesOf(const Entry& e) {
    return static_cast<size_t>(e.w) * e.h * 4;
}

}  // namespace

SDL_Texture* Renderer::textureFor(const std::shared_ptr<Texture>& texture) {
    const Texture& t = *texture;
    TextureEntry& e = textures_[t.id()];
    if (!e.sdl) {
        e.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!e.sdl) return nullptr;
        SDL_SetTextureBlendMode(e.sdl, SDL_BLENDMODE_BLEND);
        e.version = 0;
    }
    SDL_SetTextureScaleMode(e.sdl, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    e.owner = texture;
    e.drawnAt = paints_;
    if (e.version != t.version()) {  // one upload per frame however often apply() ran
        // Only the rectangle marked since the last upload, where that is known.
        const auto r = e.version ? t.changedSince(e.version) : std::nullopt;
        const Texture::Region all{0, 0, t.width(), t.height()};
        const Texture::Region& send = r ? *r : all;
        if (send.w > 0 && send.h > 0) {
            const size_t row = static_cast<size_t>(t.width()) * 4, part = static_cast<size_t>(send.w) * 4;
            std::vector<uint8_t> flipped(part * send.h);
            const std::vector<uint8_t>& px = t.pixelsToCopy();
            for (int y = 0; y < send.h; ++y)  // rows are stored bottom-up, sent top-down
                std::memcpy(&flipped[static_cast<size_t>(send.h - 1 - y) * part],
                            &px[(send.y + y) * row + static_cast<size_t>(send.x) * 4], part);
            const SDL_Rect to{send.x, t.height() - send.y - send.h, send.w, send.h};
            SDL_UpdateTexture(e.sdl, &to, flipped.data(), static_cast<int>(part));
        }
        e.version = t.version();
        afterCopies(texture);
    }
    return e.sdl;
}

// A picture that can make its pixels again keeps them only while copies of
// it are being made (a fade, a picture growing, one twinkling now and then);
// copied after a rest, it lets them go at once, as its copies show it now,
// and it lets them go too once kKeepCopiedPaints paints made no copy. So a
// screen at rest holds each picture once, as it is shown, and not its
// source as well, and a screen's first paint never holds every source.
void Renderer::afterCopies(const std::shared_ptr<Texture>& t) {
    if (!t->mayLetGo() || !t->pixelsHeld()) return;  // not held: no copy was made
    auto [it, fresh] = copied_.try_emplace(t->id());
    CopiedPicture& c = it->second;
    if (!fresh && c.copies == t->copiesMade()) return;  // drawn from copies made before
    c = CopiedPicture{t, t->copiesMade(), paints_};
    if (fresh) t->letGoPixels();
}

// At the start of a paint: those no copy was made of for a while.
void Renderer::letGoRestingPixels() {
    for (auto it = copied_.begin(); it != copied_.end();) {
        auto t = it->second.picture.lock();
        if (t && it->second.paint + kKeepCopiedPaints >= paints_) {
            ++it;
            continue;
        }
        if (t) t->letGoPixels();
        it = copied_.erase(it);
    }
}

// Those of pictures gone, of pictures nothing but the picture cache holds
// (no screen shows them: a screen left, a page far off), and those not
// drawn for a while: the software renderer's copy is a whole second
// picture. The renderer's own discs stay.
void Renderer::dropDeadTextures() {
    std::vector<uint64_t> discs;
    for (const auto& [radius, t] : discs_) discs.push_back(t->id());
    auto unshown = [&](uint64_t id, const TextureEntry& e) {
        return e.owner.use_count() <= 1 && std::find(discs.begin(), discs.end(), id) == discs.end();
    };
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (unshown(it->first, it->second) || it->second.drawnAt + kKeepUndrawnPaints < paints_) {
            ready_.drop(it->first);
            SDL_DestroyTexture(it->second.sdl);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

const Renderer::TextEntry* Renderer::textFor(const std::string& text, int size, bool bold) {
    const std::string key = textKey(text, size, bold);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUse = ++useCounter_;
        return &it->second;
    }
    Font* font = Font::get(size, bold);
    SDL_Surface* s = font ? font->render(text) : nullptr;
    if (!s) return nullptr;  // nothing visible (only spaces) or no font
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    TextEntry e{tex, s->w, s->h, ++useCounter_, font->ascent()};
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    textBytes_ += bytesOf(e);
    return &(texts_[key] = e);
}

// Keeps the text cache at its size by dropping the least recently drawn:
// past its count, or past its bytes but for the texts this paint drew.
void Renderer::evictTexts() {
    if (texts_.size() <= kTextCacheSize && textBytes_ <= kTextCacheBytes) return;
    std::vector<std::pair<uint64_t, std::string>> byUse;
    for (auto& [key, e] : texts_) byUse.emplace_back(e.lastUse, key);
    std::sort(byUse.begin(), byUse.end());
    for (const auto& [lastUse, key] : byUse) {
        const bool tooMany = texts_.size() > kTextCacheSize;
        if (!tooMany && (textBytes_ <= kTextCacheBytes || lastUse >= paintFirstUse_)) break;
        auto it = texts_.find(key);
        textBytes_ -= bytesOf(it->second);
        SDL_DestroyTexture(it->second.sdl);
        texts_.erase(it);
    }
}

}  // namespace engine
