#include "engine/render/software_limits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <tuple>

namespace engine::software_limits {
namespace {

bool near(float v) { return std::fabs(v) <= kFar; }  // false for NaN too

bool finite(const Corner& c) { return std::isfinite(c.x) && std::isfinite(c.y); }

// The whole pixel SDL truncates a coordinate to.
int64_t whole(float v) { return static_cast<int64_t>(v); }

// Where the edge from p to q crosses x = at (or y = at): worked out from
// the edge's two ends in one order whichever way round it is walked, so
// the triangles either side of it get the same corner.
Corner crossing(Corner p, Corner q, float at, bool vertical) {
    if (std::tie(q.x, q.y, q.u, q.v) < std::tie(p.x, p.y, p.u, p.v)) std::swap(p, q);
    const double from = vertical ? p.x : p.y, to = vertical ? q.x : q.y;
    const double t = (at - from) / (to - from);
    auto along = [t](float a, float b) { return static_cast<float>(a + (double(b) - a) * t); };
    Corner c{along(p.x, q.x), along(p.y, q.y), along(p.u, q.u), along(p.v, q.v)};
    (vertical ? c.x : c.y) = at;
    return c;
}

// One side of a convex polygon kept: x >= at (keepAbove) or x <= at, or y.
std::vector<Corner> keepSide(const std::vector<Corner>& poly, float at, bool vertical, bool keepAbove) {
    auto inside = [&](const Corner& c) {
        const float v = vertical ? c.x : c.y;
        return keepAbove ? v >= at : v <= at;
    };
    std::vector<Corner> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Corner& p = poly[i];
        const Corner& q = poly[(i + 1) % poly.size()];
        if (inside(p)) out.push_back(p);
        if (inside(p) != inside(q)) out.push_back(crossing(p, q, at, vertical));
    }
    return out;
}

struct Box {
    int x0, y0, x1, y1;
};

// A coordinate within [lo, hi], as an int.
int held(float v, int lo, int hi) { return static_cast<int>(std::clamp(v, float(lo), float(hi))); }

// Along one axis of a copy: source pixels [from, from + count) drawn over
// [at, at + length).
struct Span {
    int from, count;
    float at, length;
};

// The whole source pixels of `s` that reach [r0, r1), at the same scale.
std::optional<Span> reaching(const Span& s, int r0, int r1) {
    if (s.count <= 0) return std::nullopt;
    const double perPixel = static_cast<double>(s.length) / s.count;
    const double from = std::max<double>(r0, s.at), to = std::min<double>(r1, static_cast<double>(s.at) + s.length);
    if (to <= from) return std::nullopt;
    const int first = std::clamp(static_cast<int>(std::floor((from - s.at) / perPixel)), 0, s.count);
    const int end = std::clamp(static_cast<int>(std::ceil((to - s.at) / perPixel)), first, s.count);
    if (end <= first) return std::nullopt;
    return Span{s.from + first, end - first, static_cast<float>(s.at + first * perPixel),
                static_cast<float>((end - first) * perPixel)};
}

// The triangle's part within the box, its corners held to the box's
// edges and their texture to the triangle's (a crossing may round a hair
// outside, and SDL refuses texture coordinates past 0..1).
std::vector<Corner> within(const Corner& a, const Corner& b, const Corner& c, const Box& box) {
    std::vector<Corner> poly{a, b, c};
    poly = keepSide(poly, static_cast<float>(box.x0), true, true);
    poly = keepSide(poly, static_cast<float>(box.x1), true, false);
    poly = keepSide(poly, static_cast<float>(box.y0), false, true);
    poly = keepSide(poly, static_cast<float>(box.y1), false, false);
    const auto [u0, u1] = std::minmax({a.u, b.u, c.u});
    const auto [v0, v1] = std::minmax({a.v, b.v, c.v});
    for (Corner& p : poly) {
        p.x = std::clamp(p.x, static_cast<float>(box.x0), static_cast<float>(box.x1));
        p.y = std::clamp(p.y, static_cast<float>(box.y0), static_cast<float>(box.y1));
        p.u = std::clamp(p.u, u0, u1);
        p.v = std::clamp(p.v, v0, v1);
    }
    return poly;
}

}  // namespace

bool fits(const Corner& a, const Corner& b, const Corner& c, int pictureSide) {
    for (const Corner* p : {&a, &b, &c})
        if (!near(p->x) || !near(p->y)) return false;
    const int64_t ax = whole(a.x), ay = whole(a.y), bx = whole(b.x), by = whole(b.y), cx = whole(c.x), cy = whole(c.y);
    if (std::max({ax, bx, cx}) - std::min({ax, bx, cx}) > kMaxTriangleSide ||
        std::max({ay, by, cy}) - std::min({ay, by, cy}) > kMaxTriangleSide)
        return false;
    const int64_t twiceArea = std::llabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
    return pictureSide <= 0 || 4 * twiceArea * pictureSide <= INT_MAX;
}

bool fits(const std::vector<Corner>& corners, const std::vector<int>& indices, int pictureSide) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        if (!fits(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], pictureSide)) return false;
    return true;
}

// Any triangle within a tile T pixels a side has |C| <= T * T.
int tileSide(int pictureSide) {
    if (pictureSide <= 0) return kMaxTriangleSide;
    const int side = static_cast<int>(std::sqrt(static_cast<double>(INT_MAX) / (4.0 * pictureSide)));
    return std::clamp(side, 1, kMaxTriangleSide);
}

std::vector<Corner> cut(const std::vector<Corner>& corners, const std::vector<int>& indices, const SDL_Rect& region,
                        int pictureSide) {
    std::vector<Corner> out;
    if (region.w <= 0 || region.h <= 0) return out;
    const int tile = tileSide(pictureSide);
    const int rx1 = region.x + region.w, ry1 = region.y + region.h;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Corner &a = corners[indices[i]], &b = corners[indices[i + 1]], &c = corners[indices[i + 2]];
        if (!finite(a) || !finite(b) || !finite(c)) continue;
        // The tiles the triangle's box reaches within the region.
        const int x0 = held(std::floor(std::min({a.x, b.x, c.x})), region.x, rx1);
        const int y0 = held(std::floor(std::min({a.y, b.y, c.y})), region.y, ry1);
        const int x1 = held(std::ceil(std::max({a.x, b.x, c.x})), region.x, rx1);
        const int y1 = held(std::ceil(std::max({a.y, b.y, c.y})), region.y, ry1);
        for (int ty = y0 / tile * tile; ty < y1; ty += tile)
            for (int tx = x0 / tile * tile; tx < x1; tx += tile) {
                const Box box{std::max(tx, region.x), std::max(ty, region.y), std::min(tx + tile, rx1),
                              std::min(ty + tile, ry1)};
                const std::vector<Corner> piece = within(a, b, c, box);
                for (size_t k = 1; k + 1 < piece.size(); ++k) {
                    if (!fits(piece[0], piece[k], piece[k + 1], pictureSide)) continue;
                    out.insert(out.end(), {piece[0], piece[k], piece[k + 1]});
                }
            }
    }
    return out;
}

bool near(const SDL_FRect& r) { return near(r.x) && near(r.y) && near(r.x + r.w) && near(r.y + r.h); }

bool fits(const Copy& c, int targetW, int targetH) {
    if (!near(c.dst)) return false;
    // SDL truncates the destination's corner and size.
    const int64_t x = whole(c.dst.x), y = whole(c.dst.y), w = whole(c.dst.w), h = whole(c.dst.h);
    const bool scaled = w != c.src.w || h != c.src.h;
    const bool leaves = x < 0 || y < 0 || x + w > targetW || y + h > targetH;
    if (!scaled || !leaves) return true;
    return w <= kMaxScaledSide && h <= kMaxScaledSide && w * h <= kMaxTemporaryPixels;
}

std::optional<Copy> crop(const Copy& c, const SDL_Rect& region) {
    if (!(c.dst.w > 0) || !(c.dst.h > 0)) return std::nullopt;
    const auto x = reaching({c.src.x, c.src.w, c.dst.x, c.dst.w}, region.x, region.x + region.w);
    const auto y = reaching({c.src.y, c.src.h, c.dst.y, c.dst.h}, region.y, region.y + region.h);
    if (!x || !y) return std::nullopt;
    return Copy{{x->from, y->from, x->count, y->count}, {x->at, y->at, x->length, y->length}};
}

bool turnedFits(const SDL_FRect& dst, double degrees) {
    if (!near(dst) || dst.w > kMaxTurnedSide || dst.h > kMaxTurnedSide) return false;
    const double a = degrees * std::numbers::pi / 180;
    const double w = std::fabs(dst.w * std::cos(a)) + std::fabs(dst.h * std::sin(a));
    const double h = std::fabs(dst.w * std::sin(a)) + std::fabs(dst.h * std::cos(a));
    return w <= kMaxTurnedSide && h <= kMaxTurnedSide && (w + 2) * (h + 2) <= static_cast<double>(kMaxTemporaryPixels);
}

}  // namespace engine::software_limits
