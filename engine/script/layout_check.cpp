#include "engine/script/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/frame/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_parts.h"
#include "engine/render/text_drawing.h"
#include "engine/render/texture.h"
#include "engine/script/controls.h"
#include "engine/script/script.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/paint_surface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/snap_strip.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

constexpr float kSlack = 1.5f;         // pixels a box may be missed by
constexpr float kHidingAlpha = 0.9f;   // an image this opaque hides what is behind
constexpr float kDimmingAlpha = 0.3f;  // ... and this one dims it (a dialog's backdrop)
constexpr float kMinContrast = 3.f;
constexpr float kFitSlack = 0.3f;       // of the font size, above and below a label's box
constexpr float kOverlapDepth = 0.12f;  // of the font size: letters that meet this deep overlap

// What a line's glyphs cover of its box: the accents' top to the
// descenders' bottom, as fractions of the font size from the baseline.
constexpr float kInkTop = 0.8f, kInkBottom = 0.2f;

Rect bounds(const Vec2* p, int n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect mapped(const Affine2& m, const Rect& r) {
    const Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}),
                       m.apply({r.x + r.w, r.y})};
    return bounds(c, 4);
}

Rect screenBox(const RectTransform& r) {
    Vec2 c[4];
    r.screenCorners(c);
    return bounds(c, 4);
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// How far `inner` reaches out of `outer`, in pixels (0 when inside).
float overhang(const Rect& inner, const Rect& outer) {
    return std::max({outer.x - inner.x, outer.y - inner.y, inner.x + inner.w - (outer.x + outer.w),
                     inner.y + inner.h - (outer.y + outer.h), 0.f});
}

bool covers(const Rect& outer, const Rect& inner) { return overhang(inner, outer) <= kSlack; }

Rect screenRect() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

bool below(const Object* o, const Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Inside a scroll area: what it holds out of view is reached by scrolling.
bool scrolled(const Object& o) {
    for (const Object* a = o.parent(); a; a = a->parent())
        if (a->getComponent<ScrollRect>() || a->getComponent<SnapStrip>()) return true;
    return false;
}

// The area the screen was laid out for: what lies in it is meant to be seen.
Rect referenceArea(const Canvas& c) {
    if (c.mode == Canvas::Mode::World) return mapped(c.rootToScreen(), rectOf(c.object()).rect());
    const Vec2 r = c.referenceResolution;
    return mapped(c.rootToScreen(), {-r.x / 2, -r.y / 2, r.x, r.y});
}

// Out of sight on purpose: a page parked beside the screen or scrolled out
// of its view. Something of the laid-out area that the screen crops is not.
bool meets(const Rect& a, const Rect& b) {
    const auto x = intersection(a, b);
    return x && x->w > kSlack && x->h > kSlack;
}

bool parked(const Rect& box, const std::optional<Rect>& clip, const Rect& reference) {
    if (clip && !meets(box, *clip)) return true;
    // A world canvas the camera has left (its middle off screen) is parked as a whole.
    return !meets(box, screenRect()) && (!meets(box, reference) || !screenRect().contains(reference.center()));
}

bool space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; }

struct Ink {
    Rect box;  // screen
    Color color;
    bool picture = false;  // an emoji, in colours of its own
};

struct Label {
    const Text* text;
    const Object* object;
    size_t order;
    float alpha;
    std::optional<Rect> clip;
    Rect reference;  // the canvas's reference area on screen
    std::vector<Ink> ink;
    Rect inkBounds;
    int size = 0;  // the pixel size its letters are drawn at
};

struct Cover {
    Rect box;
    size_t order;
    float alpha;
    const Object* object;
    bool hits;  // takes the pointer: over a control, the covered-control rule's business
};

struct Control {
    const Object* object;
    Rect box;
    std::optional<Rect> clip;
    Rect reference;
    size_t order;
    bool taps;
    bool slides;  // painted or slid on: a paint surface, a slider
    bool area;    // takes drags: a scroll area's pages move under its edges
};

struct Scene {
    bool ownLayout = false;
    std::span<const Object* const> shownByPointer;
    std::vector<Label> labels;
    std::vector<Cover> covers;
    std::vector<Control> controls;
    std::vector<LayoutFault> faults;
};

void fault(Scene& s, LayoutRule rule, const Object& o, Rect box, std::string detail, std::string other = {}) {
    s.faults.push_back({rule, objectPath(o), std::move(other), box, std::move(detail)});
}

// While a leave question is open the scene's glides hold where they stood
// (App::holdScene): a page caught mid-slide behind the dialog is a moment,
// not where it rests, so it is not told off screen then.
bool heldBehind(const App& app, const std::optional<OpenDialog>& dialog, const Object& o) {
    return app.sceneHeld() && dialog && !inside(o, *dialog->object);
}

std::vector<Ink> inkOf(const Text& t, const TextLayout& layout, const Affine2& m) {
    std::vector<Ink> out;
    for (const GlyphBox& g : layout.glyphs) {
        if (space(g.codePoint) || g.line >= layout.lines.size()) continue;
        const float base = layout.lines[g.line].baseline;
        const Rect local{g.box.x, base - kInkBottom * t.fontSize, g.box.w, (kInkTop + kInkBottom) * t.fontSize};
        const Color c = g.run < layout.runs.size() ? layout.runs[g.run].color : t.drawColor();
        out.push_back({mapped(m, local), c, g.picture});
    }
    return out;
}

// The inked pixels of one glyph run on screen, placed as the renderer
// places its picture (Renderer::drawText): drawn at a whole pixel size,
// a texture pixel spans 1/scaleY of the run's units along its baseline.
std::optional<Rect> drawnInk(const DrawText& t) {
    const Font* f = Font::get(renderer_parts::drawnFontSize(t), t.bold);
    const std::optional<InkBox> ink = f ? f->ink(t.text) : std::nullopt;
    if (!ink || t.scaleY == 0) return std::nullopt;
    const float k = 1 / std::fabs(t.scaleY), a = t.angle * 3.14159265f / 180;
    const Vec2 ax = Vec2{std::cos(a), std::sin(a)} * t.scaleX, ay = Vec2{-std::sin(a), std::cos(a)} * t.scaleY;
    auto at = [&](int x, int row) {
        return t.baselineLeft + ax * (static_cast<float>(x) * k) + ay * (static_cast<float>(ink->baseline - row) * k);
    };
    const Vec2 c[4] = {at(ink->left, ink->top), at(ink->right, ink->top), at(ink->right, ink->bottom),
                       at(ink->left, ink->bottom)};
    return bounds(c, 4);
}

// What the label draws: the union of its glyph runs' ink, and the largest
// pixel size of those runs (a label whose text is all drawn small is read
// at that size).
struct Drawn {
    std::optional<Rect> ink;
    int size = 0;
};

Drawn drawnText(const Text& t, const TextLayout& layout, const Affine2& m) {
    DrawList list;
    drawTextLayout(list, layout, t.fontSize, m, {});
    Drawn out;
    auto add = [&](const Rect& r) { out.ink = out.ink ? unite(*out.ink, r) : r; };
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawCommand::Kind::Quad && c.quad.texture) add(bounds(c.quad.corners, 4));  // an emoji
        if (c.kind != DrawCommand::Kind::Text || c.text.text.empty()) continue;
        out.size = std::max(out.size, renderer_parts::drawnFontSize(c.text));
        if (const auto ink = drawnInk(c.text)) add(*ink);
    }
    return out;
}

// The widest word a line break falls inside (where the text had neither a
// space nor a "\n"), in the layout's units; nothing when no word breaks.
std::optional<float> brokenWord(const TextLayout& layout) {
    std::u32string source;
    for (const TextRun& r : layout.runs) source += decodeUtf8(r.text);
    size_t at = 0;
    bool newline = false, broken = false;
    float word = 0;
    std::optional<float> widest;
    const GlyphBox* previous = nullptr;
    auto endWord = [&] {
        if (broken) widest = std::max(widest.value_or(0.f), word);
        word = 0;
        broken = false;
    };
    for (const GlyphBox& g : layout.glyphs) {
        while (at < source.size() && source[at] != g.codePoint) newline |= source[at++] == U'\n';
        if (newline || space(g.codePoint)) endWord();
        if (!space(g.codePoint)) {
            broken |= previous && g.line != previous->line && !newline && !space(previous->codePoint);
            word += g.box.w;
        }
        previous = &g;
        newline = false;
        ++at;
    }
    endWord();
    return widest;
}

std::string sizeText(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// The label of a text field shows what was typed, as typed: a run longer
// than a line can only break where the line ends.
bool typed(const Text& t) {
    for (const Object* o = &t.object(); o; o = o->parent())
        if (const auto* f = o->getComponent<InputField>(); f && f->textComponent.get() == &t) return true;
    return false;
}

void checkFit(Scene& s, const Label& l, const TextLayout& layout, const Affine2& m, bool held) {
    const Text& t = *l.text;
    const Rect box = mapped(m, t.rect().rect());
    // Letters may reach a little past the box's top and bottom (a label
    // draws unclipped), not by a line.
    const float scale = std::sqrt(std::fabs(m.determinant()));
    const float v = kFitSlack * t.fontSize * scale;
    if (!covers({box.x, box.y - v, box.w, box.h + 2 * v}, l.inkBounds))
        fault(s, LayoutRule::TextFit, *l.object, box,
              std::to_string(layout.lines.size()) + " line(s), text " + sizeText(l.inkBounds.w) + " x " +
                  sizeText(l.inkBounds.h) + " in a box " + sizeText(box.w) + " x " + sizeText(box.h) + ": " +
                  script::quote(t.plainText()));
    // A word wider than the line even at the least size a child reads can
    // only break where the line ends: shrinking it would not keep it whole.
    const auto word = brokenWord(layout);
    const bool tooWide = word && *word * Text::kLeastSize / static_cast<float>(t.fontSize) > t.rect().rect().w;
    if (word && !typed(t) && !tooWide)
        fault(s, LayoutRule::WordBroken, *l.object, box,
              "a word breaks inside itself: " + script::quote(t.plainText()));
    // A scroll area's neighbouring page may peek in at the screen's edge;
    // what the pointer brings up is not scrolled to.
    const auto& up = s.shownByPointer;
    const bool inScroll = scrolled(*l.object) && std::find(up.begin(), up.end(), l.object) == up.end();
    const bool inView = !l.clip || covers(*l.clip, l.inkBounds) || inScroll;
    if (!held && ((!covers(screenRect(), l.inkBounds) && !inScroll) || !inView))
        fault(
            s, LayoutRule::TextOffScreen, *l.object, l.inkBounds,
            std::string(inView ? "reaches outside the screen: " : "cut by its mask: ") + script::quote(t.plainText()));
}

// Letters drawn under the least size a child reads at this screen's size
// (Text::kLeastSize at 1280x720, in proportion to the reference area the
// screen holds: what every screen canvas is laid out in).
void checkSize(Scene& s, const Label& l) {
    const int size = l.size;
    const float least = leastTextSize(Screen::width(), Screen::height());
    if (size > 0 && static_cast<float>(size) + 0.5f < least)  // drawn at the nearest whole pixel size
        fault(s, LayoutRule::TextTooSmall, *l.object, l.inkBounds,
              "drawn at " + std::to_string(size) + " px, under the " + sizeText(least) +
                  " px a child reads at on this screen: " + script::quote(l.text->plainText()));
}

// The highest-ordered cover drawn after `order` that holds the box.
float coverAlpha(const Scene& s, size_t order, const Rect& box) {
    float a = 0;
    for (const Cover& c : s.covers)
        if (c.order > order && covers(c.box, box)) a = std::max(a, c.alpha);
    return a;
}

void collectLabel(Scene& s, const UiVisit& v, const Text& t, size_t order) {
    if (!t.enabled() || t.text.empty() || v.alpha * t.drawColor().a < 0.1f) return;
    const Rect box = screenBox(t.rect());
    if (box.w < 1 || box.h < 1) return;
    const TextLayout& layout = t.layout();
    Label l{&t, &v.object, order, v.alpha, v.clip, referenceArea(v.canvas), inkOf(t, layout, t.rect().localToScreen()),
            {}};
    if (l.ink.empty()) return;
    l.inkBounds = l.ink.front().box;
    for (const Ink& i : l.ink) l.inkBounds = unite(l.inkBounds, i.box);
    // Where the letters are is where they are drawn, not where they were measured.
    const Drawn drawn = drawnText(t, layout, t.rect().localToScreen());
    if (drawn.ink) l.inkBounds = *drawn.ink;
    l.size = drawn.size;
    if (!parked(l.inkBounds, l.clip, l.reference)) s.labels.push_back(std::move(l));
}

void collectControl(Scene& s, const UiVisit& v, size_t order) {
    if (!v.blocksRaycasts || !v.interactable) return;
    const auto& cs = v.object.components();
    const bool taps = std::any_of(cs.begin(), cs.end(), [](const auto& c) { return takesTaps(*c); });
    // What the child paints or slides: a surface painted by the pointer's
    // own input (it takes no UI hits), a slider, a scrollbar. A scroll
    // area's pages move under what stands over its edges.
    const bool paints = v.object.getComponent<PaintSurface>() != nullptr;
    const bool slides = paints || std::any_of(cs.begin(), cs.end(), [](const auto& c) {
                            return takesDrags(*c) && dynamic_cast<const Selectable*>(c.get());
                        });
    const bool area = std::any_of(cs.begin(), cs.end(), [](const auto& c) { return takesDrags(*c); });
    if ((!taps && !slides) || (!paints && !hitTestable(v.object))) return;
    const auto* r = v.object.getComponent<RectTransform>();
    if (!r) return;
    const Rect box = screenBox(*r);
    const Rect reference = referenceArea(v.canvas);
    const bool aside = s.ownLayout ? v.clip && !meets(box, *v.clip) : parked(box, v.clip, reference);
    if (box.w >= 1 && box.h >= 1 && !aside)
        s.controls.push_back({&v.object, box, v.clip, reference, order, taps, slides, area});
}

void collectImage(Scene& s, const UiVisit& v, const Image& img, size_t order) {
    if (!img.enabled()) return;
    const Rect box = screenBox(img.rect());
    const float alpha = v.alpha * img.drawColor().a;
    if (box.w < 1 || box.h < 1 || alpha <= 0) return;
    if (img.sprite.empty() && !img.texture) {
        if (alpha >= kDimmingAlpha)
            s.covers.push_back({v.clip ? intersection(box, *v.clip).value_or(Rect{}) : box, order, alpha, &v.object,
                                img.raycastTarget && v.blocksRaycasts});
        return;
    }
    if (img.texture || img.sprite.empty()) return;
    const Rect r = img.rect().rect();
    const float scale = std::sqrt(std::fabs(img.rect().localToScreen().determinant()));
    if (!Texture::loadSprite(img.sprite, {r.w * scale, r.h * scale}, img.preserveAspect))
        fault(s, LayoutRule::Placeholder, v.object, box, "no picture " + script::quote(img.sprite));
}

void checkOverlaps(Scene& s) {
    for (size_t i = 0; i < s.labels.size(); ++i)
        for (size_t j = i + 1; j < s.labels.size(); ++j) {
            const Label& a = s.labels[i];
            const Label& b = s.labels[j];
            if (!intersection(a.inkBounds, b.inkBounds)) continue;
            const float font = static_cast<float>(std::max(a.text->fontSize, b.text->fontSize)) *
                               std::sqrt(std::fabs(a.text->rect().localToScreen().determinant()));
            // A label's shadow or outline copy: the same text a few pixels off.
            if (a.text->plainText() == b.text->plainText() &&
                std::fabs(a.inkBounds.x - b.inkBounds.x) <= 0.25f * font &&
                std::fabs(a.inkBounds.y - b.inkBounds.y) <= 0.25f * font)
                continue;
            const float depth = std::max(kSlack, kOverlapDepth * font);
            // What a mask cuts of a letter is not drawn: it overlaps nothing.
            auto drawn = [](const Ink& i, const Label& l) { return l.clip ? intersection(i.box, *l.clip) : i.box; };
            std::optional<Rect> hit;
            for (const Ink& p : a.ink)
                for (const Ink& q : b.ink)
                    if (auto x = drawn(p, a) && drawn(q, b) ? intersection(*drawn(p, a), *drawn(q, b)) : std::nullopt;
                        x && std::min(x->w, x->h) > depth)
                        if (coverAlpha(s, std::min(a.order, b.order), *x) < kHidingAlpha)
                            hit = hit ? unite(*hit, *x) : *x;
            if (hit)
                fault(s, LayoutRule::TextOverlap, *a.object, *hit,
                      script::quote(a.text->plainText()) + " overlaps " + script::quote(b.text->plainText()),
                      objectPath(*b.object));
        }
}

// The targets of a hit-test, gathered in one walk: the object a point hits
// is the last one in drawing order whose graphics take it, as
// EventSystem::raycast finds it, without a walk for each point.
class HitTargets {
public:
    explicit HitTargets(const App& app) {
        walkUi(app, [&](const UiVisit& v) {
            if (!v.blocksRaycasts) return;
            Target t{&v.object, v.clip, {}};
            for (const Graphic* g : v.object.getComponents<Graphic>())
                if (g->raycastTarget && g->enabled()) t.graphics.push_back(g);
            if (!t.graphics.empty()) targets_.push_back(std::move(t));
        });
    }
    const Object* at(Vec2 p) const {
        for (auto t = targets_.rbegin(); t != targets_.rend(); ++t) {
            if (t->clip && !t->clip->contains(p)) continue;
            for (const Graphic* g : t->graphics)
                if (g->hitTest(p)) return t->object;
        }
        return nullptr;
    }

private:
    struct Target {
        const Object* object;
        std::optional<Rect> clip;
        std::vector<const Graphic*> graphics;
    };
    std::vector<Target> targets_;
};

void checkControls(const App& app, Scene& s) {
    const RectTransform::Still still;  // the check moves nothing: each map to the screen is worked out once
    const EventSystem* events = EventSystem::current();
    const HitTargets hits(app);
    const Rect screen = screenRect();
    const std::optional<OpenDialog> dialog = openDialog(app);
    for (const Control& c : s.controls) {
        if (!c.taps) continue;
        if (covers(c.box, screen)) continue;  // a catch-all area
        const Rect seen = c.clip ? intersection(c.box, *c.clip).value_or(Rect{}) : c.box;
        if (seen.w < 1 || seen.h < 1) continue;  // scrolled out of its view
        if (!scrolled(*c.object) && !covers(screen, c.box) && !heldBehind(app, dialog, *c.object)) {
            const bool wholly = !intersection(c.box, screen);
            fault(s, LayoutRule::ControlOffScreen, *c.object, c.box,
                  wholly ? "wholly off screen" : "partly off screen");
        }
        const auto visible = intersection(seen, screen);
        if (!visible || !events) continue;
        int blocked = 0;
        bool centre = false, behindAll = false;
        const Object* by = nullptr;
        for (float fy : {0.2f, 0.5f, 0.8f})
            for (float fx : {0.2f, 0.5f, 0.8f}) {
                const Object* h = hits.at({visible->x + fx * visible->w, visible->y + fy * visible->h});
                if (!h || below(h, *c.object) || below(c.object, *h)) continue;
                const auto* hr = h->getComponent<RectTransform>();
                if (hr && covers(screenBox(*hr), screen)) behindAll = true;  // a dialog or fader over everything
                if (dialog && inside(*h, *dialog->object) && !inside(*c.object, *dialog->object)) behindAll = true;
                ++blocked;
                centre |= fx == 0.5f && fy == 0.5f;
                by = h;
            }
        if (!behindAll && by && (centre || blocked >= 3))
            fault(s, LayoutRule::ControlCovered, *c.object, *visible,
                  std::to_string(blocked) + " of 9 points take " + objectPath(*by) + " first", objectPath(*by));
    }
}

// What of a control is seen: its box, cut by its masks and the screen.
std::optional<Rect> seenPart(const Control& c) {
    const auto cut = c.clip ? intersection(c.box, *c.clip) : std::optional<Rect>(c.box);
    return cut ? intersection(*cut, screenRect()) : std::nullopt;
}

// Drawn after the control and not a part of it (nor holding it).
bool inFrontOf(const Object& piece, size_t pieceOrder, const Control& c) {
    return pieceOrder > c.order && !below(&piece, *c.object) && !below(c.object, piece);
}

// Behind an open dialog, or dimmed behind anything over the whole screen (a
// dialog's backdrop, the fader as the screen goes), a control is out of
// reach: what stands over it then is no fault of its screen. A catch-all
// area over the whole screen lies under everything.
bool reachable(const Scene& s, const Control& c, const std::optional<OpenDialog>& dialog) {
    const bool dimmed = std::any_of(s.covers.begin(), s.covers.end(), [&](const Cover& p) {
        return p.order > c.order && p.alpha >= kDimmingAlpha && covers(p.box, screenRect());
    });
    return (!dialog || inside(*c.object, *dialog->object)) && !dimmed && !covers(c.box, screenRect());
}

// A control's caption laid beside it under one parent (an option's text
// over its background, a sentence round its blank): one holds the other.
bool captionOf(const Label& l, const Control& c) {
    return l.object->parent() == c.object->parent() && (covers(c.box, l.inkBounds) || covers(l.inkBounds, c.box));
}

// A piece across the edge: it meets the box deeper than a slack, and
// neither holds the other whole.
bool acrossTheEdge(const Rect& piece, const Rect& box) {
    const auto x = intersection(piece, box);
    return x && x->w > kSlack && x->h > kSlack && !covers(box, piece) && !covers(piece, box);
}

std::string sizeOf(const Rect& r) { return sizeText(r.w) + " x " + sizeText(r.h); }

// An opaque panel over part of a drawing, a slider or what else the child
// drags: where it lies the child can no longer reach or see. Wholly covered
// is a page or a dialog over it.
void checkPanelsOverDragAreas(const App& app, Scene& s) {
    const std::optional<OpenDialog> dialog = openDialog(app);
    for (const Control& c : s.controls) {
        const auto seen = seenPart(c);
        if (!c.slides || !seen || !reachable(s, c, dialog)) continue;
        for (const Cover& p : s.covers) {
            if (p.alpha < kHidingAlpha || !inFrontOf(*p.object, p.order, c) || covers(p.box, *seen)) continue;
            if (const auto x = intersection(p.box, *seen); x && x->w > kSlack && x->h > kSlack)
                fault(s, LayoutRule::PanelOverDrawing, *c.object, *x,
                      objectPath(*p.object) + " covers " + sizeOf(*x) + " of it", objectPath(*p.object));
        }
    }
}

// An opaque panel that lets taps through (a message, a frame) drawn across
// a control's edge, or letters not its own over it: a message over a button
// hides part of it, and the taps that still reach it hide nothing.
void checkOverControlEdges(const App& app, Scene& s) {
    const std::optional<OpenDialog> dialog = openDialog(app);
    for (const Control& c : s.controls) {
        const auto seen = seenPart(c);
        if (!c.taps || c.area || !seen || !reachable(s, c, dialog)) continue;
        for (const Cover& p : s.covers)
            if (p.alpha >= kHidingAlpha && !p.hits && inFrontOf(*p.object, p.order, c) && acrossTheEdge(p.box, *seen))
                fault(s, LayoutRule::OverControlEdge, *c.object, *intersection(p.box, *seen),
                      "the panel " + objectPath(*p.object) + " lies across its edge", objectPath(*p.object));
        // Letters not its own on it, across its edge or within it.
        for (const Label& l : s.labels)
            if (inFrontOf(*l.object, l.order, c) && !captionOf(l, c) && meets(l.inkBounds, *seen))
                fault(s, LayoutRule::OverControlEdge, *c.object, *intersection(l.inkBounds, *seen),
                      script::quote(l.text->plainText()) + " lies over it", objectPath(*l.object));
    }
}

double luminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

Color over(Color fg, float alpha, Color bg) {
    return {fg.r * alpha + bg.r * (1 - alpha), fg.g * alpha + bg.g * (1 - alpha), fg.b * alpha + bg.b * (1 - alpha), 1};
}

std::string hex(Color c) {
    char buf[8];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

// The frame as painted without any text, in `area` of the screen: what
// each label is read against.
std::shared_ptr<Texture> backdrop(const App& app, Renderer& renderer, const Rect& area, bool restore) {
    DrawList full, bare;
    buildFrame(app, full);
    for (const DrawCommand& c : full.commands()) {
        if (c.kind == DrawCommand::Kind::Text) continue;
        switch (c.kind) {
            case DrawCommand::Kind::Quad:
                bare.quad(c.quad);
                break;
            case DrawCommand::Kind::Polygon:
                bare.polygon(c.polygon);
                break;
            case DrawCommand::Kind::ClipPush:
                bare.pushClip(c.clip);
                break;
            default:
                bare.popClip();
                break;
        }
    }
    renderer.execute(bare);
    auto pixels = renderer.readPixels(area);
    if (restore) renderer.execute(full);  // screenshots after the check show the whole frame
    return pixels;
}

// The part of the frame the labels are read in: where their letters are on screen.
std::optional<Rect> readArea(const Scene& s) {
    std::optional<Rect> area;
    for (const Label& l : s.labels)
        if (const auto shown = intersection(l.inkBounds, screenRect())) area = area ? unite(*area, *shown) : *shown;
    return area;
}

// A backdrop read from `area`: its first pixel is that of the area's corner, whole pixels.
struct Backdrop {
    std::shared_ptr<Texture> pixels;
    int x0, y0;
};

Color pixelAt(const Backdrop& b, Vec2 p) {
    const Texture& t = *b.pixels;
    const int x = std::clamp(static_cast<int>(p.x) - b.x0, 0, t.width() - 1);
    const int y = std::clamp(static_cast<int>(p.y) - b.y0, 0, t.height() - 1);
    const uint8_t* px = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
    return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, 1};
}

// Under an opaque panel drawn after `order` (a tooltip over an axis label): not seen.
// Nor is it read at the panel's edge: a rounded panel is painted on whole
// pixels, so its colour may reach half a pixel past its box.
bool hidden(const Scene& s, size_t order, Vec2 p) {
    return std::any_of(s.covers.begin(), s.covers.end(), [&](const Cover& c) {
        const Rect edge{c.box.x - kSlack, c.box.y - kSlack, c.box.w + 2 * kSlack, c.box.h + 2 * kSlack};
        return c.order > order && c.alpha >= kHidingAlpha && edge.contains(p);
    });
}

void checkContrast(Scene& s, const Backdrop& frame) {
    for (const Label& l : s.labels) {
        // Dimmed behind a dialog: only the part on the screen needs the backdrop over it.
        const Rect shown = intersection(l.inkBounds, screenRect()).value_or(l.inkBounds);
        if (coverAlpha(s, l.order, shown) >= kDimmingAlpha) continue;
        const Text& t = *l.text;
        if (t.outline && t.outlineColor.a * l.alpha >= 0.5f &&
            contrastRatio(t.drawColor(), t.outlineColor) >= kMinContrast)
            continue;
        struct Sample {
            double ratio;
            Color fg, bg;
        };
        // Only what is drawn is read: the part on the screen and inside the
        // label's masks (a row cut at a scroll view's edge shows only its inside).
        const std::optional<Rect> seen = l.clip ? intersection(*l.clip, screenRect()) : screenRect();
        if (!seen) continue;
        std::vector<Sample> samples;
        for (const Ink& i : l.ink) {
            if (i.picture) continue;
            for (float f : {0.25f, 0.5f, 0.75f}) {
                const Vec2 at{i.box.x + f * i.box.w, i.box.y + (1 - f) * i.box.h};
                if (!seen->contains(at) || hidden(s, l.order, at)) continue;
                const Color bg = pixelAt(frame, at);
                const Color fg = over(i.color.clamped(), std::clamp(i.color.a, 0.f, 1.f) * l.alpha, bg);
                samples.push_back({contrastRatio(fg, bg), fg, bg});
            }
        }
        if (samples.empty()) continue;
        auto mid = samples.begin() + static_cast<long>(samples.size() / 2);
        std::nth_element(samples.begin(), mid, samples.end(), [](auto& a, auto& b) { return a.ratio < b.ratio; });
        if (mid->ratio < kMinContrast) {
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.2f", mid->ratio);
            fault(s, LayoutRule::LowContrast, *l.object, l.inkBounds,
                  std::string("contrast ") + ratio + ":1, " + hex(mid->fg) + " on " + hex(mid->bg) + ": " +
                      script::quote(t.plainText()));
        }
    }
}

// One name against one name of a row: "#" stands for a run of digits
// ("Crayon#" is "Crayon1" to "Crayon12", not "CrayonMulticolor"), a final
// "*" for any ending.
bool nameMatches(std::string_view name, std::string_view pattern) {
    size_t i = 0;
    for (size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] == '*' && k + 1 == pattern.size()) return true;
        if (pattern[k] == '#') {
            const size_t from = i;
            while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
            if (i == from) return false;
            continue;
        }
        if (i >= name.size() || name[i] != pattern[k]) return false;
        ++i;
    }
    return i == name.size();
}

// The end of the path, name by name.
bool endsWith(std::string_view path, std::string_view tail) {
    while (!tail.empty()) {
        const size_t t = tail.rfind('/'), p = path.rfind('/');
        const std::string_view tn = t == std::string_view::npos ? tail : tail.substr(t + 1);
        const std::string_view pn = p == std::string_view::npos ? path : path.substr(p + 1);
        if (!nameMatches(pn, tn)) return false;
        if (t == std::string_view::npos) return true;
        if (p == std::string_view::npos) return false;
        tail = tail.substr(0, t);
        path = path.substr(0, p);
    }
    return true;
}

bool excused(const LayoutFault& f, const App& app, std::span<const LayoutException> table) {
    return std::any_of(table.begin(), table.end(), [&](const LayoutException& e) {
        return e.rule == f.rule && (e.scene.empty() || e.scene == app.activeSceneName()) &&
               endsWith(f.object, e.object) && (e.other.empty() || endsWith(f.other, e.other));
    });
}

bool wanted(const LayoutCheck& check, LayoutRule r) {
    return check.rules.empty() || std::find(check.rules.begin(), check.rules.end(), r) != check.rules.end();
}

std::span<const LayoutException>& intended() {
    static std::span<const LayoutException> table;
    return table;
}

}  // namespace

void setIntendedLayouts(std::span<const LayoutException> table) { intended() = table; }
std::span<const LayoutException> intendedLayouts() { return intended(); }

float leastTextSize(int w, int h) {
    return Text::kLeastSize * std::min(static_cast<float>(w) / 1280.f, static_cast<float>(h) / 720.f);
}

double contrastRatio(Color a, Color b) {
    const double la = luminance(a.r, a.g, a.b), lb = luminance(b.r, b.g, b.b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string_view ruleName(LayoutRule rule) {
    switch (rule) {
        case LayoutRule::TextFit:
            return "text-fit";
        case LayoutRule::WordBroken:
            return "word-broken";
        case LayoutRule::TextOffScreen:
            return "text-off-screen";
        case LayoutRule::TextOverlap:
            return "text-overlap";
        case LayoutRule::ControlOffScreen:
            return "control-off-screen";
        case LayoutRule::ControlCovered:
            return "control-covered";
        case LayoutRule::Placeholder:
            return "placeholder";
        case LayoutRule::LowContrast:
            return "low-contrast";
        case LayoutRule::HoverUnsteady:
            return "hover-unsteady";
        case LayoutRule::PanelOverDrawing:
            return "panel-over-drawing";
        case LayoutRule::OverControlEdge:
            return "over-control-edge";
        case LayoutRule::TextTooSmall:
            return "text-too-small";
    }
    return "?";
}

std::vector<LayoutFault> checkLayout(const App& app, const LayoutCheck& check) {
    Scene s;
    s.ownLayout = check.ownLayout;
    s.shownByPointer = check.shownByPointer;
    size_t order = 0;
    walkUi(app, [&](const UiVisit& v) {
        ++order;
        for (const Image* img : v.object.getComponents<Image>()) collectImage(s, v, *img, order);
        for (const Text* t : v.object.getComponents<Text>()) collectLabel(s, v, *t, order);
        collectControl(s, v, order);
    });
    // A label wholly hidden by an image drawn after it is not seen.
    std::erase_if(s.labels, [&](const Label& l) { return coverAlpha(s, l.order, l.inkBounds) >= kHidingAlpha; });
    const std::optional<OpenDialog> dialog = openDialog(app);
    for (const Label& l : s.labels) {
        checkFit(s, l, l.text->layout(), l.text->rect().localToScreen(), heldBehind(app, dialog, *l.object));
        checkSize(s, l);
    }
    checkOverlaps(s);
    checkControls(app, s);
    checkPanelsOverDragAreas(app, s);
    checkOverControlEdges(app, s);
    if (const auto area = readArea(s); area && check.renderer && wanted(check, LayoutRule::LowContrast)) {
        // As the renderer reads it: from the whole pixels the area starts in.
        const int x0 = std::clamp(static_cast<int>(std::floor(area->x)), 0, Screen::width());
        const int y0 = std::clamp(static_cast<int>(std::floor(area->y)), 0, Screen::height());
        if (auto pixels = backdrop(app, *check.renderer, *area, check.restoreFrame))
            checkContrast(s, {std::move(pixels), x0, y0});
    }
    std::erase_if(s.faults,
                  [&](const LayoutFault& f) { return !wanted(check, f.rule) || excused(f, app, check.exceptions); });
    // Boxes as a person reads them on a screenshot: from the top left, y down.
    for (LayoutFault& f : s.faults) f.box.y = static_cast<float>(Screen::height()) - (f.box.y + f.box.h);
    return s.faults;
}

std::string objectPath(const Object& o) {
    std::string p = o.name();
    for (const Object* a = o.parent(); a; a = a->parent()) p = a->name() + "/" + p;
    return p;
}

std::string describe(const LayoutFault& f) {
    return std::string(ruleName(f.rule)) + " " + f.object + " (x " + sizeText(f.box.x) + ", y " + sizeText(f.box.y) +
           ", " + sizeText(f.box.w) + " x " + sizeText(f.box.h) + "): " + f.detail;
}

}  // namespace engine
