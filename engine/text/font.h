#pragma once
// The UI font (DejaVu Sans, regular and bold) through SDL2_ttf, at any
// pixel size. Metrics come from the real font; no display is needed.
// Kerning is off, so a run's width is the sum of its glyph advances and
// layout and drawing agree: an advance is the one SDL_ttf's shaper places
// the next glyph by, the design width scaled to the size in 1/64 pixels
// (not the whole pixels of TTF_GlyphMetrics, which fall up to half a
// pixel a letter short of what is drawn).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

// The pixel size a text of `fontSize` units is drawn at when a unit spans
// `scale` pixels: the renderer draws every text at a whole pixel size.
int drawnPixelSize(int fontSize, float scale);

// The inked part of a rendered text: columns [left, right) and rows
// [top, bottom) of its picture, which is `width` x `height` with the
// baseline under row `baseline`.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width = 0, height = 0, baseline = 0;
};

class Font {
public:
    // The font at a pixel size (at least 1), cached per (size, bold).
    // nullptr when no font file can be opened (logged once). The pointer
    // holds until the next keepRecent or clearCache.
    static Font* get(int size, bool bold = false);
    static void clearCache();
    // Closes all but the `count` fonts asked for most recently and those
    // `inUse` names (size, bold): text drawn while it grows or shrinks asks
    // for a font at every size it passes, and each open font holds its own
    // glyph tables and caches (about 150 KiB).
    static void keepRecent(size_t count, const std::vector<std::pair<int, bool>>& inUse = {});
    static size_t openCount();
    static constexpr size_t kKeptFonts = 24;

    int size() const { return size_; }
    bool bold() const { return bold_; }
    // Horizontal advance of one code point in pixels, in steps of 1/64
    // (0 for a glyph the font lacks and cannot substitute).
    float advance(char32_t cp) const;
    // The font has a glyph of its own for the code point.
    bool provides(char32_t cp) const;
    // Sum of the advances of UTF-8 text.
    float measure(std::string_view utf8) const;
    float ascent() const;      // above the baseline, positive
    float descent() const;     // below the baseline, positive
    float lineHeight() const;  // baseline to baseline
    // The text as the renderer draws it: white on clear, ARGB (nullptr
    // for nothing visible). The caller frees it.
    SDL_Surface* render(const std::string& utf8) const;
    // What of that picture is inked; nothing for blank text. Kept for the
    // texts asked for most recently.
    std::optional<InkBox> ink(const std::string& utf8) const;
    _TTF_Font* handle() const { return font_; }

    Font(_TTF_Font* font, int size, bool bold) : font_(font), size_(size), bold_(bold) {}
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    _TTF_Font* font_;
    int size_;
    bool bold_;
};

}  // namespace engine
