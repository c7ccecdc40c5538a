#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/emoji.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Font metrics in units, read from the font at the pixel size the text is
// drawn at; rough stand-ins when no font file can be opened. Text drawn
// under a pixel is laid out as at one pixel a unit.
struct Metrics {
    const Font* font;
    float size, unit;  // unit: units a pixel of the drawn font spans
    Metrics(int fontSize, bool bold, float scale) : size(float(std::max(fontSize, 1))) {
        const bool seen = fontSize * std::fabs(scale) >= 1;
        font = Font::get(seen ? drawnPixelSize(fontSize, scale) : fontSize, bold);
        unit = seen ? 1 / std::fabs(scale) : 1;
    }
    float advance(char32_t cp) const { return font ? font->advance(cp) * unit : size * 0.55f; }
    float ascent() const { return font ? font->ascent() * unit : size * 0.8f; }
    float descent() const { return font ? font->descent() * unit : size * 0.25f; }
    float lineHeight() const { return font ? font->lineHeight() * unit : size * 1.17f; }
};

struct Glyph {
    char32_t cp;
    size_t run;
    size_t byteStart, byteLen;  // in the run's text
    float advance;
    bool emoji = false;   // of an emoji's picture (emoji.h)
    bool joined = false;  // a later code point of that picture: no advance, no break before it
};

bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u00A0' || cp == U'\u200B'; }
bool breaksAfter(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u200B'; }

// An emoji is one picture as tall as the line: its first code point takes
// the picture's width, the rest join it.
void addEmoji(std::vector<Glyph>& out, const std::vector<Glyph>& cluster, const std::string& text, const Metrics& m) {
    const Glyph& last = cluster.back();
    const std::string utf8 = text.substr(cluster.front().byteStart,
                                         last.byteStart + last.byteLen - cluster.front().byteStart);
    for (size_t k = 0; k < cluster.size(); ++k) {
        Glyph g = cluster[k];
        g.emoji = true;
        g.joined = k > 0;
        g.advance = k > 0 ? 0 : emoji::aspect(utf8) * (m.ascent() + m.descent());
        out.push_back(g);
    }
}

std::vector<Glyph> glyphsOf(const std::vector<TextRun>& runs, int fontSize, float scale) {
    std::vector<Glyph> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        Metrics m(fontSize, runs[r].bold, scale);
        const std::string& t = runs[r].text;
        std::vector<Glyph> run;
        std::u32string cps;
        for (size_t at = 0; at < t.size();) {
            DecodedCodePoint d = decodeCodePoint(t, at);
            run.push_back({d.value, r, at, d.bytes, d.value == U'\n' ? 0.f : m.advance(d.value)});
            cps.push_back(d.value);
            at += d.bytes;
        }
        for (size_t i = 0; i < run.size();) {
            const size_t n = m.font ? emoji::clusterAt(cps, i, *m.font) : 0;
            if (n == 0) {
                out.push_back(run[i++]);
                continue;
            }
            addEmoji(out,
                     {run.begin() + static_cast<std::ptrdiff_t>(i), run.begin() + static_cast<std::ptrdiff_t>(i + n)},
                     t, m);
            i += n;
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
        if (wrap && !isSpace(g[i].cp) && !g[i].joined && i > start && x + g[i].advance > maxWidth + 0.01f) {
            auto spaces = [&](size_t from, size_t to) {
                return std::all_of(g.begin() + static_cast<std::ptrdiff_t>(from),
                                   g.begin() + static_cast<std::ptrdiff_t>(to),
                                   [](const Glyph& e) { return isSpace(e.cp); });
            };
            if (spaces(start, i)) {
                // Spaces alone before a glyph wider than the line (an emoji)
                // are left out rather than given a blank line.
                start = lastBreak = i;
                x = 0;
            } else {
                // A break after spaces alone would leave a blank line.
                size_t cut = lastBreak > start && !spaces(start, lastBreak) ? lastBreak : i;
                lines.push_back({start, cut});
                start = lastBreak = cut;
                x = 0;
                for (size_t k = cut; k < i; ++k) x += g[k].advance;
                // The word carried over may not hold this glyph either (it fit
                // only behind a narrower space): it breaks before the glyph.
                if (cut < i && x + g[i].advance > maxWidth + 0.01f) {
                    lines.push_back({start, i});
                    start = lastBreak = i;
                    x = 0;
                }
            }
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
        // An emoji is a piece of its own, drawn as its picture.
        p.emoji = g[i].emoji;
        while (j < range.end && g[j].run == p.run && g[j].emoji == p.emoji && !(p.emoji && j > i && !g[j].joined))
            p.width += g[j++].advance;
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
    Metrics base(o.fontSize, false, o.scale);
    out.ascent = base.ascent();
    out.descent = base.descent();
    const float step = base.lineHeight() * o.lineSpacing;

    std::vector<Glyph> g = glyphsOf(out.runs, o.fontSize, o.scale);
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
            out.glyphs.push_back({g[i].cp, box, g[i].run, n, g[i].emoji});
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

}  // namespace engine
