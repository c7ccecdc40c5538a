#pragma once
// Draws laid-out text (engine/text/text_layout.h) into a draw list: marks
// behind, outlines, one glyph run a piece, underlines.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextDrawStyle {
    float alpha = 1;  // multiplies every colour (canvas groups)
    bool outline = false;
    Color outlineColor = Color::black();
};

// Emits marks, outlines, glyph runs and underlines, mapped by toScreen.
void drawTextLayout(DrawList& out, const TextLayout& layout, int fontSize, const Affine2& toScreen,
                    const TextDrawStyle& style);

}  // namespace engine
