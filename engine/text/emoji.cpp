/*
 * Finds which code points of a text form one emoji picture, and measures and draws that picture.
 * Everything goes through one font opened on first use; without it clusterAt returns 0, aspect 1
 * and render null, so callers need no separate path.
 */
#include "engine/text/emoji.h"

#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/font_files.h"

namespace engine::emoji {
namespace {

constexpr char32_t kPresentation = 0xFE0F, kTextPresentation = 0xFE0E, kJoiner = 0x200D, kKeycap = 0x20E3;

bool skinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool tag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }
bool regionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// The font at its one size of pictures, opened once.
TTF_Font* font() {
    static TTF_Font* f = nullptr;
    static bool tried = false;
    if (tried) return f;
    // Set before the attempt, so a missing font is looked for and logged only once.
    tried = true;
    const auto file = font_files::find("NotoColorEmoji.ttf", "/usr/share/fonts/truetype/noto/");
    f = font_files::open(file, 109);
    if (!f) Log::write("Emoji font missing: " + file.string());
    return f;
}

}  // namespace

bool drawn(char32_t c) {
    TTF_Font* f = font();
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c));
}

bool joins(char32_t c) {
    return c == kPresentation || c == kTextPresentation || c == kJoiner || c == kKeycap || skinTone(c) || tag(c);
}

bool available() { return font() != nullptr; }

size_t clusterAt(std::u32string_view t, size_t at, const Font& ui) {
    if (at >= t.size() || t[at] < 0x80) {
        // A digit, "#" or "*" with the keycap sign is a picture too.
        const bool keycap = at + 2 < t.size() && t[at + 1] == kPresentation && t[at + 2] == kKeycap;
        return keycap && drawn(kKeycap) ? 3 : 0;
    }
    const bool pictured = at + 1 < t.size() && t[at + 1] == kPresentation;
    // A glyph the UI font has stays with that font unless U+FE0F follows: U+2764 alone may give 0,
    // but with the selector it becomes a picture.
    if ((ui.provides(t[at]) && !pictured) || !drawn(t[at])) return 0;
    size_t n = 1;
    // Flags are taken in pairs, so four indicators in a row make two clusters of 2.
    if (regionalIndicator(t[at])) return at + 1 < t.size() && regionalIndicator(t[at + 1]) ? 2 : 1;
    while (at + n < t.size()) {
        const char32_t c = t[at + n];
        if (joins(c) && c != kJoiner) {
            ++n;
        } else if (c == kJoiner && at + n + 1 < t.size() && drawn(t[at + n + 1])) {
            // A joiner counts only together with a drawable picture after it: picture, joiner,
            // picture gives 3, while a trailing joiner stays outside the cluster.
            n += 2;
        } else {
            break;
        }
    }
    return n;
}

float aspect(const std::string& utf8) {
    static std::unordered_map<std::string, float> kept;
    if (auto it = kept.find(utf8); it != kept.end()) return it->second;
    int w = 0, h = 0;
    TTF_Font* f = font();
    const float a = f && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0 && h > 0 ? float(w) / float(h) : 1.f;
    // The cache is emptied whole when it grows past its limit; entries are simply measured again.
    if (kept.size() > 4096) kept.clear();
    return kept[utf8] = a;
}

SDL_Surface* render(const std::string& utf8) {
    TTF_Font* f = font();
    return f ? TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
}

}  // namespace engine::emoji
