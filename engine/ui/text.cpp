/*
 * Lays a label's text out on demand and keeps the result, so that measuring, finding links and
 * drawing can share it. These calls go through laidOut, which compares the stored inputs with the
 * label's fields, rebuilds on a difference, and then applies the current draw colour. The wrapped
 * and the unwrapped layout have a slot each, so asking for the preferred width between two draws
 * does not push out the wrapped one.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/text_drawing.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// What a layout was made from, and the layout with its runs in the colour
// they were last drawn in.
struct Text::Cache {
    std::string text;
    int fontSize = 0;
    bool bold = false, richText = false, wrap = false;
    Align alignment = Align::MiddleCenter;
    float lineSpacing = 0;
    Rect rect;
    float scale = 0;
    TextLayout layout;
    std::vector<Color> parsed;  // run colours parsed on white
    Color color = Color::white();

    // Whatever is passed to the parser or to layoutText must be compared here, or a change to it
    // would leave the old layout in use.
    bool madeFrom(const Text& t, bool wrapped, const Rect& r, float s) const {
        return fontSize == t.fontSize && bold == t.bold && richText == t.richText && wrap == wrapped &&
               alignment == t.alignment && lineSpacing == t.lineSpacing && rect == r && scale == s && text == t.text;
    }

    void recolor(Color base) {
        if (base == color) return;
        color = base;
        for (size_t i = 0; i < layout.runs.size(); ++i) {
            TextRun& run = layout.runs[i];
            // Starts from the parsed colour, not from the run's last one. Otherwise a fade would
            // multiply its alpha again with each change: 0.5 applied twice would leave 0.25.
            run.color = run.tagColor ? parsed[i] : base;
            if (run.tagColor) run.color.a *= base.a;
        }
    }
};

// Defined here, where Cache is a complete type, because unique_ptr needs that to delete it and the
// header only declares it.
Text::CacheSlot::CacheSlot() = default;
// The source is ignored, since its unique_ptr cannot be copied; the copy builds its own layout on
// first use.
Text::CacheSlot::CacheSlot(const CacheSlot&) {}
Text::CacheSlot& Text::CacheSlot::operator=(const CacheSlot&) {
    cache.reset();
    return *this;
}
Text::CacheSlot::~CacheSlot() = default;

namespace {

// Screen pixels a unit of the label spans upright, as its text is drawn
// (text_drawing.cpp): the metrics are those of the font at that size.
float drawnScale(const RectTransform& r) {
    const Affine2 m = r.localToScreen();
    // The length of the vector stays the same when the label is rotated: (3, 4) and (0, 5) both
    // give 5.
    return std::hypot(m.c, m.d);
}

}  // namespace

const TextLayout& Text::laidOut(bool wrapped) const {
    std::unique_ptr<Cache>& c = slots_[wrapped ? 1 : 0].cache;
    const Rect r = rect().rect();
    const float scale = drawnScale(rect());
    if (!c || !c->madeFrom(*this, wrapped, r, scale)) {
        if (!c) c = std::make_unique<Cache>();
        c->text = text;
        c->fontSize = fontSize;
        c->bold = bold;
        c->richText = richText;
        c->wrap = wrapped;
        c->alignment = alignment;
        c->lineSpacing = lineSpacing;
        c->rect = r;
        c->scale = scale;
        LayoutOptions o;
        o.fontSize = fontSize;
        o.alignment = alignment;
        o.lineSpacing = lineSpacing;
        o.wrap = wrapped;
        o.rect = r;
        o.scale = scale;
        // Parsing on white keeps the label's colour out of the layout, so a colour change needs no
        // new parse.
        const Color white = Color::white();
        c->layout = layoutText(richText ? parseRichText(text, white, bold) : plainRuns(text, white, bold), o);
        c->parsed.clear();
        // Taken from the laid-out runs, so that parsed[i] belongs to layout.runs[i] as recolor
        // expects.
        for (const TextRun& run : c->layout.runs) c->parsed.push_back(run.color);
        // Must match the white the runs now hold, or recolor could take them for already coloured
        // and return early.
        c->color = white;
        ++layoutPasses_;
    }
    // Done on cached layouts too, since madeFrom does not look at the colour. The returned
    // reference points into the slot, so a later rebuild replaces what it shows.
    c->recolor(drawColor());
    return c->layout;
}

float Text::preferredWidth() const { return laidOut(false).width; }

float Text::preferredHeight() const { return laidOut(wrap).height; }

std::optional<std::string> Text::linkAt(Vec2 screenPoint) const {
    Vec2 local;
    if (!rect().screenToLocal(screenPoint, local)) return std::nullopt;
    // Uses the same wrapping as draw, so a point is tested against the lines on the screen.
    return laidOut(wrap).linkAt(local);
}

std::string Text::plainText() const { return richText ? stripRichText(text) : text; }

void Text::draw(DrawList& out, float alpha) const {
    if (text.empty()) return;
    drawTextLayout(out, laidOut(wrap), fontSize, rect().localToScreen(), {alpha, outline, outlineColor});
}

}  // namespace engine
