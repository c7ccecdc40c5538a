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

}  // namespace

// `textured` counts the textured commands of the remembered list so far.
bool PaintedFrame::changed(size_t i, const DrawCommand& next, size_t& textured) const {
    const DrawCommand& old = list_.commands()[i];
    const bool same = old == next;
    if (!textureOf(old)) return !same;
    const uint64_t version = versions_[textured++];
    return !same || textureOf(next)->version() != version;
}

std::optional<std::vector<Rect>> PaintedFrame::damage(const DrawList& next, Rect frame,
                                                      const ClipsExactly& clipsExactly) const {
    const auto& a = list_.commands();
    const auto& b = next.commands();
    if (!valid_ || a.size() != b.size()) return std::nullopt;
    std::vector<Rect> areas;
    size_t textured = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!changed(i, b[i], textured)) continue;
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
