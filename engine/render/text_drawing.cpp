/*
 * Turns a finished text layout into draw list commands, working in layout space with y up and
 * mapping to the screen last. Bands and emoji pictures become quads whose four corners each go
 * through the map. Glyph runs instead carry one mapped baseline point plus an angle and two scales
 * taken from the map once per call. Later commands cover earlier ones, so the order of the passes
 * matters.
 */
#include "engine/render/text_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/emoji_pictures.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct TextFrame {
    float angle, scaleX, scaleY;
};

// Rotation and scale of the map, for text drawn by its baseline.
TextFrame frameOf(const Affine2& m) {
    // Only lengths and one angle are kept, so a skew in the map reaches the quads but not the
    // glyphs.
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    float angle = std::atan2(m.b, m.a);
    // A plain x flip (a = -1, d = 1) would otherwise read as a turn of 180 degrees with positive
    // scales, upside down; here it gives angle 0 and sx = -1.
    if (m.determinant() < 0) {  // mirrored: flip x and turn the other way
        angle = std::atan2(-m.b, -m.a);
        sx = -sx;
    }
    return {angle * 180.f / 3.14159265358979f, sx, sy};
}

Color faded(Color c, float alpha) {
    c = c.clamped();
    c.a *= alpha;
    return c;
}

void band(DrawList& out, const Affine2& m, float x0, float x1, float y0, float y1, Color c) {
    DrawQuad q;
    q.corners[0] = m.apply({x0, y0});
    q.corners[1] = m.apply({x0, y1});
    q.corners[2] = m.apply({x1, y1});
    q.corners[3] = m.apply({x1, y0});
    q.color = c;
    out.quad(std::move(q));
}

// An emoji in its own colours, faded as the text is, over its line's height.
void picture(DrawList& out, const Affine2& m, const TextLayout& layout, const LaidOutPiece& p, float scale,
             float alpha) {
    const float y0 = p.baselineLeft.y - layout.descent, y1 = p.baselineLeft.y + layout.ascent;
    // The picture is requested at its height in mapped pixels; without one the piece is skipped,
    // though its underline is still drawn.
    auto texture = emojiPicture(p.text, static_cast<int>(std::lround((y1 - y0) * std::fabs(scale))));
    if (!texture) return;
    const float x0 = p.baselineLeft.x, x1 = x0 + p.width;
    DrawQuad q;
    q.corners[0] = m.apply({x0, y0});
    q.corners[1] = m.apply({x0, y1});
    q.corners[2] = m.apply({x1, y1});
    q.corners[3] = m.apply({x1, y0});
    // White leaves the picture's colours alone. Clamping comes before the fade: a run alpha of 2
    // at 0.5 gives 0.5, not 1.
    q.color = {1, 1, 1, std::clamp(layout.runs[p.run].color.a, 0.f, 1.f) * alpha};
    q.texture = std::move(texture);
    out.quad(std::move(q));
}

}  // namespace

void drawTextLayout(DrawList& out, const TextLayout& layout, int fontSize, const Affine2& m,
                    const TextDrawStyle& style) {
    const TextFrame f = frameOf(m);
    // All marks go first, so that no mark covers a neighbouring piece's glyphs.
    for (const LaidOutPiece& p : layout.pieces)
        if (auto mark = layout.runs[p.run].mark)
            band(out, m, p.baselineLeft.x, p.baselineLeft.x + p.inkWidth, p.baselineLeft.y - layout.descent,
                 p.baselineLeft.y + layout.ascent, faded(*mark, style.alpha));
    auto glyphs = [&](const LaidOutPiece& p, Vec2 offset, Color c) {
        DrawText t;
        t.text = p.text;
        // The offset is added before mapping, so the outline turns and scales with the text.
        t.baselineLeft = m.apply(p.baselineLeft + offset);
        t.fontSize = fontSize;
        t.bold = layout.runs[p.run].bold;
        t.color = c;
        t.angle = f.angle;
        t.scaleX = f.scaleX;
        t.scaleY = f.scaleY;
        out.text(std::move(t));
    };
    if (style.outline) {
        const float d = std::max(1.f, fontSize * 0.05f);
        const Color c = faded(style.outlineColor, style.alpha);
        // Every outline precedes every fill, or one piece's outline would overlap its neighbour's
        // letters.
        for (const LaidOutPiece& p : layout.pieces)
            if (!p.emoji)
                for (Vec2 o : {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-d, -d}, Vec2{d, d}, Vec2{-d, d},
                               Vec2{d, -d}})
                    glyphs(p, o, c);
    }
    // At font size 28 the underline is 2 thick and spans 2.8 to 4.8 below the baseline.
    const float thickness = std::max(1.f, fontSize / 14.f), drop = fontSize * 0.1f;
    for (const LaidOutPiece& p : layout.pieces) {
        const TextRun& run = layout.runs[p.run];
        if (p.emoji)
            picture(out, m, layout, p, f.scaleY, style.alpha);
        else
            glyphs(p, {0, 0}, faded(run.color, style.alpha));
        if (run.underline)
            band(out, m, p.baselineLeft.x, p.baselineLeft.x + p.inkWidth, p.baselineLeft.y - drop - thickness,
                 p.baselineLeft.y - drop, faded(run.color, style.alpha));
    }
}

}  // namespace engine
