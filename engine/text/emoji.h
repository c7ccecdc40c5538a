#pragma once
// Emoji a child types (🍕, 👍🏽, ❤️) drawn in colour from the emoji font
// (Noto Color Emoji, Debian's fonts-noto-color-emoji), where the UI font
// has no glyph for them. The font holds one size of colour pictures; a
// cluster (a picture with its skin tone, presentation selector, joined
// parts or flag pair) is one picture, as tall as the text's line and as
// wide as its picture's shape gives.
#include <cstddef>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class Font;

namespace emoji {

// False when the emoji font cannot be opened (logged once): emoji then
// show as the UI font draws them.
bool available();

// The emoji font has a picture for the code point.
bool drawn(char32_t c);
// The code point joins an emoji to the next or changes it (the joiner,
// the presentation selectors, skin tones, tags, the keycap sign).
bool joins(char32_t c);

// How many code points of `text` from `at` make one emoji picture (0 when
// none starts there): a code point `ui` lacks and the emoji font has, or
// one followed by the emoji presentation selector U+FE0F, with what joins
// it.
size_t clusterAt(std::u32string_view text, size_t at, const Font& ui);

// The cluster's picture width over its height (its line's).
float aspect(const std::string& utf8);

// The cluster's picture at the font's own size, RGBA with the colours of
// the emoji; nullptr when the font cannot draw it. The caller frees it.
SDL_Surface* render(const std::string& utf8);

}  // namespace emoji
}  // namespace engine
