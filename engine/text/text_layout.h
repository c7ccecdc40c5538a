#pragma once
// Lays out runs of rich text with the real font's metrics: lines broken at
// explicit "\n" and, when wrapping, at spaces (a word longer than the width
// breaks between characters). Coordinates are the label's local units,
// y up; boxes span from the line's descent to its ascent. The metrics are
// those of the font at the whole pixel size the text is drawn at (its
// units times `scale`), so what is laid out is as wide as what is drawn.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_align.h"

namespace engine {

struct LayoutOptions {
    int fontSize = 28;
    TextAlign alignment = TextAlign::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    Rect rect;        // the area: wrap width and alignment
    float scale = 1;  // screen pixels a unit spans (vertically), as drawn
};

// One box per code point of the visible text ("\n" has none).
struct GlyphBox {
    char32_t codePoint = 0;
    Rect box;
    size_t run = 0;
    size_t line = 0;
    bool picture = false;  // of an emoji, drawn in its own colours
};

// Consecutive glyphs of one run on one line: drawn as one text command.
struct LaidOutPiece {
    size_t run = 0;
    size_t line = 0;
    std::string text;
    Vec2 baselineLeft;
    float width = 0;     // with trailing spaces
    float inkWidth = 0;  // without trailing spaces (underline, mark)
    bool emoji = false;  // one emoji, drawn as its colour picture (emoji.h)
};

struct LaidOutLine {
    float baseline = 0;
    float left = 0;
    float width = 0;  // without trailing spaces
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<GlyphBox> glyphs;
    std::vector<LaidOutPiece> pieces;
    std::vector<LaidOutLine> lines;
    float width = 0;   // widest line
    float height = 0;  // first line's ascent to last line's descent
    float ascent = 0, descent = 0;

    // The link id of the glyph under a local point, if any.
    std::optional<std::string> linkAt(Vec2 local) const;
};

TextLayout layoutText(std::vector<TextRun> runs, const LayoutOptions& options);

}  // namespace engine
