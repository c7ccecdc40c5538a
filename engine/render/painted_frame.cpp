#include "engine/render/painted_frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

const Texture* textureOf(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Quad) return c.quad.texture.get();
    if (c.kind == DrawCommand::Kind::Polygon) return c.polygon.texture.get();
    return nullptr;
}

// Whole pixels around the points, a pixel wider on each side for the
// blended edges.
template <class It>
Rect pixelsAround(It first, It last) {
    if (first == last) return {};
    float x0 = first->x, x1 = x0, y0 = first->y, y1 = y0;
    for (It p = first; p != last; ++p) {
        x0 = std::min(x0, p->x), x1 = std::max(x1, p->x);
        y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
    }
    x0 = std::floor(x0) - 1, y0 = std::floor(y0) - 1;
    return {x0, y0, std::ceil(x1) + 1 - x0, std::ceil(y1) + 1 - y0};
}

// Quads and polygons only: the others have no known extent.
std::optional<Rect> boundsOf(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Quad) return pixelsAround(std::begin(c.quad.corners), std::end(c.quad.corners));
    if (c.kind == DrawCommand::Kind::Polygon) return pixelsAround(c.polygon.points.begin(), c.polygon.points.end());
    return std::nullopt;
}

bool empty(const Rect& r) { return r.w <= 0 || r.h <= 0; }
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool contains(const Rect& a, const Rect& b) {
    return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    return {x0, y0, std::max(0.f, std::min(a.x + a.w, b.x + b.w) - x0),
            std::max(0.f, std::min(a.y + a.h, b.y + b.h) - y0)};
}
Rect unite(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Joins areas that overlap; more than the most areas become one.
bool mergeOverlapping(std::vector<Rect>& areas) {
    bool merged = false;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size();)
            if (overlap(areas[i], areas[j])) {
                areas[i] = unite(areas[i], areas[j]);
                areas.erase(areas.begin() + static_cast<long>(j));
                merged = true;
                j = i + 1;
            } else {
                ++j;
            }
    if (areas.size() > PaintedFrame::kMaxAreas) {
        Rect all = areas.front();
        for (const Rect& a : areas) all = unite(all, a);
        areas.assign(1, all);
        merged = true;
    }
    return merged;
}

// Areas take in every textured command they cut across within the frame,
// until none does.
void takeInTextured(const DrawList& list, const Rect& frame, std::vector<Rect>& areas,
                    const PaintedFrame::ClipsExactly& clipsExactly) {
    std::vector<Rect> textured;
    for (const DrawCommand& c : list.commands())
        if (auto b = boundsOf(c); b && textureOf(c) && !(clipsExactly && clipsExactly(c)))
            if (const Rect seen = intersect(*b, frame); !empty(seen)) textured.push_back(seen);
    for (bool grew = true; grew;) {
        grew = false;
        for (Rect& a : areas)
            for (const Rect& t : textured)
                if (overlap(a, t) && !contains(a, t)) {
                    a = unite(a, t);
                    grew = true;
                }
        grew = mergeOverlapping(areas) || grew;
    }
}

// A picture drawn upright: its corners (lower-left, upper-left, upper-right,
// lower-right) and the texture coordinates at the first and the third.
struct Upright {
    const Vec2* corners;
    Vec2 uvMin, uvMax;
};

std::optional<Upright> uprightOf(const DrawCommand& c) {
    const Vec2* p = nullptr;
    Vec2 uv0, uv2;
    if (c.kind == DrawCommand::Kind::Quad) {
        p = c.quad.corners;
        uv0 = c.quad.uvMin, uv2 = c.quad.uvMax;
    } else if (c.kind == DrawCommand::Kind::Polygon && c.polygon.points.size() == 4 && c.polygon.uvs.size() == 4) {
        const auto& uv = c.polygon.uvs;
        if (uv[0].x != uv[1].x || uv[2].x != uv[3].x || uv[0].y != uv[3].y || uv[1].y != uv[2].y) return std::nullopt;
        p = c.polygon.points.data();
        uv0 = uv[0], uv2 = uv[2];
    } else {
        return std::nullopt;
    }
    if (p[0].x != p[1].x || p[2].x != p[3].x || p[0].y != p[3].y || p[1].y != p[2].y || p[3].x <= p[0].x ||
        p[1].y <= p[0].y || uv2.x <= uv0.x || uv2.y <= uv0.y)
        return std::nullopt;
    return Upright{p, uv0, uv2};
}

// Where a picture's changed rectangle shows on the upright quad that draws
// it: whole pixels, and a texel and two pixels more on each side (a smooth
// scale reads the neighbours, and a copy is placed on truncated pixels).
Rect shownPart(const Upright& q, const Texture& t, const Texture::Region& r) {
    const Vec2* c = q.corners;
    const float sx = (c[3].x - c[0].x) / ((q.uvMax.x - q.uvMin.x) * t.width());
    const float sy = (c[1].y - c[0].y) / ((q.uvMax.y - q.uvMin.y) * t.height());
    const float u0 = q.uvMin.x * t.width(), v0 = q.uvMin.y * t.height();
    const float x0 = c[0].x + (r.x - u0) * sx, x1 = c[0].x + (r.x + r.w - u0) * sx;
    const float y0 = c[0].y + (r.y - v0) * sy, y1 = c[0].y + (r.y + r.h - v0) * sy;
    const float mx = std::ceil(sx) + 2, my = std::ceil(sy) + 2;
    const Rect around{std::floor(x0) - mx, std::floor(y0) - my, std::ceil(x1) - std::floor(x0) + 2 * mx,
                      std::ceil(y1) - std::floor(y0) + 2 * my};
    return intersect(around, pixelsAround(c, c + 4));
}

}  // namespace

// `textured` counts the textured commands of the remembered list so far.
bool PaintedFrame::changed(size_t i, const DrawCommand& next, size_t& textured, const PaintsAlike& paintsAlike) const {
    const DrawCommand& old = list_.commands()[i];
    const bool same = old == next;
    if (!textureOf(old)) return !same;
    const uint64_t version = versions_[textured++];
    // The same place may now draw no picture at all (a picture become a plain quad).
    const Texture* now = textureOf(next);
    if (!now || now->version() != version) return true;
    return !same && !(textureOf(next) == textureOf(old) && paintsAlike && paintsAlike(old, next));
}

// An upright picture drawn as before whose pixels changed in a known
// rectangle repaints where that rectangle shows, not the whole picture (a
// brush stroke on a canvas).
std::optional<Rect> PaintedFrame::changedPixels(size_t i, const DrawCommand& next, size_t textured) const {
    const DrawCommand& old = list_.commands()[i];
    const Texture* t = textureOf(old);
    const auto upright = t && old == next ? uprightOf(old) : std::nullopt;
    const auto region = upright ? t->changedSince(versions_[textured - 1]) : std::nullopt;
    if (!region) return std::nullopt;
    if (region->w <= 0 || region->h <= 0) return Rect{};
    return shownPart(*upright, *t, *region);
}

std::optional<std::vector<Rect>> PaintedFrame::damage(const DrawList& next, Rect frame,
                                                      const ClipsExactly& clipsExactly,
                                                      const PaintsAlike& paintsAlike) const {
    const auto& a = list_.commands();
    const auto& b = next.commands();
    if (!valid_ || a.size() != b.size()) return std::nullopt;
    std::vector<Rect> areas;
    size_t textured = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!changed(i, b[i], textured, paintsAlike)) continue;
        if (const auto part = changedPixels(i, b[i], textured)) {
            if (const Rect seen = intersect(*part, frame); !empty(seen)) areas.push_back(seen);
            continue;
        }
        const auto before = boundsOf(a[i]), after = boundsOf(b[i]);
        if (!before || !after) return std::nullopt;
        for (const Rect& r : {*before, *after})
            if (const Rect seen = intersect(r, frame); !empty(seen)) areas.push_back(seen);
    }
    if (areas.empty()) return areas;
    mergeOverlapping(areas);
    takeInTextured(next, frame, areas, clipsExactly);
    return areas;
}

bool PaintedFrame::sameAs(const DrawList& next) const {
    const auto areas = damage(next);
    return areas && areas->empty();
}

void PaintedFrame::remember(DrawList& next) {
    std::swap(list_, next);
    versions_.clear();
    for (const DrawCommand& c : list_.commands())
        if (textureOf(c)) versions_.push_back(textureOf(c)->version());
    valid_ = true;
}

}  // namespace engine
