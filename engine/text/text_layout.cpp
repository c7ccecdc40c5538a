#include "engine/text/text_layout.h"

#include <cmath>

#include "engine/render/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Font metrics, with rough stand-ins when no font file can be opened.
struct Metrics {
    const Font* font;
    float size;
    explicit Metrics(int fontSize, bool bold) : font(Font::get(fontSize, bold)), size(float(std::max(fontSize, 1))) {}
    float advance(char32_t cp) const { return font ? font->advance(cp) : size * 0.55f; }
    float ascent() const { return font ? font->ascent() : size * 0.8f; }
    float descent() const { return font ? font->descent() : size * 0.25f; }
    float lineHeight() const { return font ? font->lineHeight() : size * 1.17f; }
};

struct Glyph {
    char32_t cp;
    size_t run;
    size_t byteStart, byteLen;  // in the run's text
    float advance;
};

bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u00A0' || cp == U'\u200B'; }
bool breaksAfter(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u200B'; }

std::vector<Glyph> glyphsOf(const std::vector<TextRun>& runs, int fontSize) {
    std::vector<Glyph> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        Metrics m(fontSize, runs[r].bold);
        const std::string& t = runs[r].text;
        for (size_t at = 0; at < t.size();) {
            DecodedCodePoint d = decodeCodePoint(t, at);
            float adv = d.value == U'\n' ? 0.f : m.advance(d.value);
            out.push_back({d.value, r, at, d.bytes, adv});
            at += d.bytes;
        }
    }
    return out;
}

// Half-open glyph ranges of each line, without the "\n" that ends it.
struct LineRange {
    size_t begin, end;
};

float inkWidth(const std::vector<Glyph>& g, size_t begin, size_t end) {
    while (end > begin && isSpace(g[end - 1].cp)) --end;
    float w = 0;
    for (size_t i = begin; i < end; ++i) w += g[i].advance;
    return w;
}

std::vector<LineRange> breakLines(const std::vector<Glyph>& g, bool wrap, float maxWidth) {
    std::vector<LineRange> lines;
    size_t start = 0, lastBreak = 0;  // lastBreak: first glyph after a space
    float x = 0;
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].cp == U'\n') {
            lines.push_back({start, i});
            start = lastBreak = i + 1;
            x = 0;
            continue;
        }
        if (wrap && !isSpace(g[i].cp) && i > start && x + g[i].advance > maxWidth + 0.01f) {
            size_t cut = lastBreak > start ? lastBreak : i;
            lines.push_back({start, cut});
            start = lastBreak = cut;
            x = 0;
            for (size_t k = cut; k < i; ++k) x += g[k].advance;
        }
        x += g[i].advance;
        if (breaksAfter(g[i].cp)) lastBreak = i + 1;
    }
    if (!g.empty()) lines.push_back({start, g.size()});
    return lines;
}

float horizontalFactor(TextAlign a) { return static_cast<int>(a) % 3 * 0.5f; }
float verticalFactor(TextAlign a) { return static_cast<int>(a) / 3 * 0.5f; }  // 0 upper .. 1 lower

void addPieces(TextLayout& out, const std::vector<Glyph>& g, LineRange range, size_t line) {
    const LaidOutLine& l = out.lines[line];
    float x = l.left;
    for (size_t i = range.begin; i < range.end;) {
        size_t j = i;
        LaidOutPiece p;
        p.run = g[i].run;
        p.line = line;
        p.baselineLeft = {x, l.baseline};
        while (j < range.end && g[j].run == p.run) p.width += g[j++].advance;
        const std::string& t = out.runs[p.run].text;
        p.text = t.substr(g[i].byteStart, g[j - 1].byteStart + g[j - 1].byteLen - g[i].byteStart);
        p.inkWidth = inkWidth(g, i, j);
        x += p.width;
        out.pieces.push_back(std::move(p));
        i = j;
    }
}

}  // namespace

TextLayout layoutText(std::vector<TextRun> runs, const LayoutOptions& o) {
    TextLayout out;
    out.runs = std::move(runs);
    Metrics base(o.fontSize, false);
    out.ascent = base.ascent();
    out.descent = base.descent();
    const float step = base.lineHeight() * o.lineSpacing;

    std::vector<Glyph> g = glyphsOf(out.runs, o.fontSize);
    std::vector<LineRange> ranges = breakLines(g, o.wrap, o.rect.w);
    if (ranges.empty()) return out;

    out.height = (ranges.size() - 1) * step + out.ascent + out.descent;
    float top = o.rect.y + o.rect.h - (o.rect.h - out.height) * verticalFactor(o.alignment);
    for (size_t n = 0; n < ranges.size(); ++n) {
        LaidOutLine l;
        l.width = inkWidth(g, ranges[n].begin, ranges[n].end);
        l.baseline = top - out.ascent - n * step;
        l.left = o.rect.x + (o.rect.w - l.width) * horizontalFactor(o.alignment);
        out.width = std::max(out.width, l.width);
        out.lines.push_back(l);
        float x = l.left;
        for (size_t i = ranges[n].begin; i < ranges[n].end; ++i) {
            Rect box{x, l.baseline - out.descent, g[i].advance, out.ascent + out.descent};
            out.glyphs.push_back({g[i].cp, box, g[i].run, n});
            x += g[i].advance;
        }
        addPieces(out, g, ranges[n], n);
    }
    return out;
}

std::optional<std::string> TextLayout::linkAt(Vec2 local) const {
    for (const GlyphBox& gb : glyphs)
        if (!runs[gb.run].link.empty() && gb.box.contains(local)) return runs[gb.run].link;
    return std::nullopt;
}

namespace {

struct TextFrame {
    float angle, scaleX, scaleY;
};

// Rotation and scale of the map, for text drawn by its baseline.
TextFrame frameOf(const Affine2& m) {
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    float angle = std::atan2(m.b, m.a);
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

}  // namespace

void drawTextLayout(DrawList& out, const TextLayout& layout, int fontSize, const Affine2& m,
                    const TextDrawStyle& style) {
    const TextFrame f = frameOf(m);
    for (const LaidOutPiece& p : layout.pieces)
        if (auto mark = layout.runs[p.run].mark)
            band(out, m, p.baselineLeft.x, p.baselineLeft.x + p.inkWidth, p.baselineLeft.y - layout.descent,
                 p.baselineLeft.y + layout.ascent, faded(*mark, style.alpha));
    auto glyphs = [&](const LaidOutPiece& p, Vec2 offset, Color c) {
        DrawText t;
        t.text = p.text;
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
        for (const LaidOutPiece& p : layout.pieces)
            for (Vec2 o : {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-d, -d}, Vec2{d, d},
                           Vec2{-d, d}, Vec2{d, -d}})
                glyphs(p, o, c);
    }
    const float thickness = std::max(1.f, fontSize / 14.f), drop = fontSize * 0.1f;
    for (const LaidOutPiece& p : layout.pieces) {
        const TextRun& run = layout.runs[p.run];
        glyphs(p, {0, 0}, faded(run.color, style.alpha));
        if (run.underline)
            band(out, m, p.baselineLeft.x, p.baselineLeft.x + p.inkWidth, p.baselineLeft.y - drop - thickness,
                 p.baselineLeft.y - drop, faded(run.color, style.alpha));
    }
}

}  // namespace engine
