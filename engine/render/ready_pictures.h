#pragma once
// Pictures kept ready for SDL's software renderer: scaled to the size they
// are drawn at and tinted with their colour. That renderer blends a tinted
// picture several times slower than a plain one, and scales a smooth one
// into a temporary copy on every draw; a ready copy is a plain blended blit.
// It is scaled the way SDL scales (smoothly as its temporary copy, or to
// the nearest pixel as its blitter) and tinted as SDL tints, so it shows the
// same pixels (blending may round a level or two apart). A copy to the
// nearest pixel follows a picture's changed rectangle alone.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class Texture;

class ReadyPictures {
public:
    static constexpr uint64_t kKeepPaints = 2;      // unused that many paints: dropped (a fade leaves few)
    static constexpr size_t kMaxBytes = 16u << 20;  // past this, the least recent go

    struct Tint {
        uint8_t r = 255, g = 255, b = 255, a = 255;
        auto operator<=>(const Tint&) const = default;
    };

    ReadyPictures() = default;
    ~ReadyPictures() { clear(); }
    ReadyPictures(const ReadyPictures&) = delete;
    ReadyPictures& operator=(const ReadyPictures&) = delete;

    // `picture`'s rectangle `src` (texture pixels, rows top-down) scaled to
    // w x h, smoothly or to the nearest pixel, and tinted; brought up to date
    // when the picture's version changed; null when it cannot be made (the
    // caller draws as before).
    SDL_Texture* get(SDL_Renderer* renderer, const Texture& picture, const SDL_Rect& src, int w, int h, Tint tint,
                     bool smooth);
    // Marks the copy that get() would give as used by this paint, when
    // there is one, and those a pixel wider or taller: they stay while
    // their picture is shown, drawn or not.
    void keep(const Texture& picture, const SDL_Rect& src, int w, int h, Tint tint, bool smooth);
    // Whether a copy of that size is kept.
    static bool fits(int w, int h) { return w > 0 && h > 0 && static_cast<size_t>(w) * h * 4 <= kMaxBytes / 2; }
    // A paint begins: drops what went unused too long, and keeps the size limit.
    void startPaint();
    // Drops the copies of a picture no longer alive.
    void drop(uint64_t textureId);
    // Destroys every copy (before their renderer goes, or when the output is resized).
    void clear();
    size_t count() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Key {
        uint64_t id;
        int sx, sy, sw, sh, w, h;
        Tint tint;
        bool smooth;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SDL_Texture* sdl = nullptr;
        uint64_t version = 0;
        uint64_t lastPaint = 0;
    };
    using Entries = std::map<Key, Entry>;
    Entries::iterator erase(Entries::iterator it);
    static bool updateNearest(const Key& key, const Entry& e, const Texture& picture);

    Entries entries_;
    size_t bytes_ = 0;
    uint64_t paint_ = 0;
};

}  // namespace engine
