/*
 * Turns a list of world points into filled polygons in screen pixels. draw() projects the points,
 * works out half the width at each from the distance along the line, then emits one quad per
 * segment, a fan at each bend and, if asked for, a fan at each end.
 */
#include "engine/world/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

Vec2 unit(Vec2 v) {
    const float l = v.length();
    // Repeated points have no direction; a fixed one avoids a division by zero.
    return l > 0 ? v / l : Vec2{1, 0};
}
Vec2 left(Vec2 d) { return {-d.y, d.x}; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A fan around `centre` from direction `from` turning by `turn` radians,
// with `extra` vertices between the two ends.
void fan(DrawList& out, Vec2 centre, float radius, Vec2 from, float turn, int extra, Color c) {
    DrawPolygon p;
    p.color = c;
    p.points.push_back(centre);
    const float a0 = std::atan2(from.y, from.x);
    // With no extra vertices the fan is a triangle: the centre and two rim points. With 5 it has 8
    // points.
    const int steps = extra + 1;
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + turn * static_cast<float>(i) / static_cast<float>(steps);
        p.points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    out.polygon(std::move(p));
}

}  // namespace

void LineRenderer::draw(DrawList& out) const {
    if (points.size() < 2) return;
    const Camera* cam = Camera::main();
    const float ppu = cam ? cam->pixelsPerUnit() : 1.f;
    std::vector<Vec2> s;
    for (const Vec3& p : points) s.push_back(Camera::toScreen(p));
    std::vector<float> along{0};
    for (size_t i = 1; i < s.size(); ++i) along.push_back(along.back() + (s[i] - s[i - 1]).length());
    const float total = along.back();
    // Half the width at each point, in pixels.
    std::vector<float> half;
    // Widths 10 to 30 over points at 0, 100 and 200 pixels give halves of 5, 10 and 15 at one
    // pixel per unit. If all points coincide, the start width holds.
    for (float a : along) half.push_back(lerp(startWidth, endWidth, total > 0 ? a / total : 0) * ppu / 2);
    const Color c = color.clamped();

    for (size_t i = 0; i + 1 < s.size(); ++i) {
        const Vec2 n = left(unit(s[i + 1] - s[i]));
        DrawPolygon q;
        q.color = c;
        q.points = {s[i] + n * half[i], s[i + 1] + n * half[i + 1], s[i + 1] - n * half[i + 1], s[i] - n * half[i]};
        out.polygon(std::move(q));
    }
    // Corners: fill the outer side of each bend.
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        const Vec2 din = unit(s[i] - s[i - 1]), dout = unit(s[i + 1] - s[i]);
        const float bend = std::atan2(cross(din, dout), din.x * dout.x + din.y * dout.y);
        // Nearly straight joints leave no gap worth filling.
        if (std::fabs(bend) < 1e-4f) continue;
        // A positive bend turns left, so the gap is on the right. Going right and then up, the fan
        // starts at (0, -1) and turns a quarter to (1, 0).
        const Vec2 outerIn = bend > 0 ? -left(din) : left(din);
        fan(out, s[i], half[i], outerIn, bend, cornerVertices, c);
    }
    // Caps: half discs past each end.
    if (capVertices > 0) {
        const Vec2 d0 = unit(s[1] - s[0]), d1 = unit(s.back() - s[s.size() - 2]);
        // From the left side, half a turn passes through the backward direction; the end cap
        // starts on the right side and so passes through the forward one.
        fan(out, s.front(), half.front(), left(d0), kPi, capVertices, c);
        fan(out, s.back(), half.back(), -left(d1), kPi, capVertices, c);
    }
}

}  // namespace engine
