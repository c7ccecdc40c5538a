/*
 * Keeps opened fonts by size and weight, and measures and draws text with them. Widths do not come
 * from the font at its drawn size: they are scaled from advances read once at the design size, so
 * they grow evenly with the size. Font::get stamps each use with a rising counter, and keepRecent
 * uses the stamps to choose which fonts to close. Ink boxes are found by rendering the text and
 * scanning its pixels, and are cached apart from the fonts.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/font_files.h"
#include "engine/text/utf8.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";

struct Kept {
    std::unique_ptr<Font> font;
    uint64_t lastUse = 0;
};

std::map<std::pair<int, bool>, Kept>& cache() {
    static std::map<std::pair<int, bool>, Kept> c;
    return c;
}

// Rises by one for each Font::get that returns a font, so no two cached fonts share a stamp and
// the larger one is the more recent.
uint64_t g_uses = 0;

// The packaged copy first, then the system's.
fs::path fontFile(bool bold) { return font_files::find(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", kSystemFonts); }

// Advances are read once from the font opened at its design size (2048
// units to the em for DejaVu), where whole pixels are design units.
constexpr int kDesignSize = 2048;

float designAdvance(char32_t cp, bool bold) {
    static std::unordered_map<char32_t, float> widths[2];
    auto& w = widths[bold ? 1 : 0];
    if (auto it = w.find(cp); it != w.end()) return it->second;
    static TTF_Font* design[2] = {};
    TTF_Font*& f = design[bold ? 1 : 0];
    if (!f && (f = font_files::open(fontFile(bold), kDesignSize))) {
        TTF_SetFontKerning(f, 0);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    int adv = 0;
    // A glyph that cannot be measured gets width 0, and that 0 is kept like any other result.
    if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), nullptr, nullptr, nullptr, nullptr, &adv) != 0) adv = 0;
    return w[cp] = static_cast<float>(adv);
}

}  // namespace

Font* Font::get(int size, bool bold) {
    // Clamped before the key is made, so sizes 0 and -5 share the font of size 1.
    size = std::max(size, 1);
    auto& c = cache();
    auto key = std::make_pair(size, bold);
    if (auto it = c.find(key); it != c.end()) {
        it->second.lastUse = ++g_uses;
        return it->second.font.get();
    }
    fs::path file = fontFile(bold);
    TTF_Font* f = font_files::open(file, size);
    if (!f) {
        static bool logged = false;
        if (!logged) Log::write("Font missing: " + file.string());
        logged = true;
        return nullptr;
    }
    // measure adds up single advances and knows nothing of pairs, so kerning would make drawn text
    // differ from its measured width.
    TTF_SetFontKerning(f, 0);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    Kept& slot = c[key];
    slot = {std::make_unique<Font>(f, size, bold), ++g_uses};
    return slot.font.get();
}

// The cache owns the fonts, so every pointer Font::get returned earlier dangles after this.
void Font::clearCache() { cache().clear(); }

void Font::keepRecent(size_t count, const std::vector<std::pair<int, bool>>& inUse) {
    auto& c = cache();
    if (c.size() <= count) return;
    std::vector<uint64_t> uses;
    uses.reserve(c.size());
    for (const auto& [key, k] : c) uses.push_back(k.lastUse);
    // Puts the count largest stamps at the end. With stamps 3, 7, 5, 9 and a count of 2 the limit
    // is 7, so 3 and 5 go unless they are in use. A count of 0 sets the limit above every stamp,
    // which leaves only the fonts in use. The result can therefore hold more than count fonts.
    std::nth_element(uses.begin(), uses.end() - static_cast<std::ptrdiff_t>(count), uses.end());
    const uint64_t oldestKept = count ? *(uses.end() - static_cast<std::ptrdiff_t>(count)) : UINT64_MAX;
    std::erase_if(c, [&](const auto& e) {
        return e.second.lastUse < oldestKept && std::find(inUse.begin(), inUse.end(), e.first) == inUse.end();
    });
}

size_t Font::openCount() { return cache().size(); }

Font::~Font() {
    // The static cache can outlive the font library at exit, and a font must not be closed after
    // the library has shut down.
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

int drawnPixelSize(int fontSize, float scale) {
    // The sign of a mirrored scale is dropped: 24 at 1.5 or -1.5 gives 36. A scale of 0 gives 1.
    return std::clamp(static_cast<int>(std::lround(fontSize * std::fabs(scale))), 1, 1024);
}

float Font::advance(char32_t cp) const {
    // Rounded to 1/64 of a pixel: 1303 design units at size 16 are 651.5 sixty-fourths, which
    // round to 652, or 10.1875 pixels.
    return std::round(designAdvance(cp, bold_) * static_cast<float>(size_) * 64 / kDesignSize) / 64;
}

float Font::measure(std::string_view utf8) const {
    float w = 0;
    for (size_t at = 0; at < utf8.size();) {
        DecodedCodePoint d = decodeCodePoint(utf8, at);
        w += advance(d.value);
        at += d.bytes;
    }
    return w;
}

bool Font::provides(char32_t cp) const { return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) != 0; }

float Font::ascent() const { return static_cast<float>(TTF_FontAscent(font_)); }
// The library gives the descent as a negative number below the baseline; here it is a positive
// distance.
float Font::descent() const { return static_cast<float>(-TTF_FontDescent(font_)); }
float Font::lineHeight() const { return static_cast<float>(TTF_FontLineSkip(font_)); }

SDL_Surface* Font::render(const std::string& utf8) const {
    return TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

namespace {

std::optional<InkBox> scanInk(SDL_Surface* s, int baseline) {
    if (!s || SDL_LockSurface(s) != 0) return std::nullopt;
    // The box starts inside out, so the first inked pixel sets every side and a blank picture is
    // known by right not passing left. Right and bottom are exclusive: ink in columns 3 to 5 gives
    // left 3 and right 6.
    InkBox b{s->w, s->h, 0, 0, s->w, s->h, baseline};
    const Uint32 alpha = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if (!(row[x] & alpha)) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x + 1);
            b.top = std::min(b.top, y);
            b.bottom = y + 1;
        }
    }
    SDL_UnlockSurface(s);
    if (b.right <= b.left) return std::nullopt;
    return b;
}

}  // namespace

std::optional<InkBox> Font::ink(const std::string& utf8) const {
    using Key = std::tuple<int, bool, std::string>;
    struct Hash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string>()(std::get<2>(k)) * 31 + std::get<0>(k) * 2 + std::get<1>(k);
        }
    };
    static std::unordered_map<Key, std::optional<InkBox>, Hash> kept;
    Key key{size_, bold_, utf8};
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    if (kept.size() >= 4096) kept.clear();
    SDL_Surface* s = render(utf8);
    std::optional<InkBox> b = scanInk(s, static_cast<int>(ascent()));
    SDL_FreeSurface(s);
    // An empty result is kept too, so text without ink, such as a space, is not rendered again on
    // the next call.
    return kept[std::move(key)] = b;
}

}  // namespace engine
