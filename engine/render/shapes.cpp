/*
 * Builds polygon outlines from angles, in degrees counter-clockwise from +x until the trigonometry
 * needs radians. A radial fill measures how far round each corner lies from the start, sorts those
 * inside the sweep and projects each direction onto the rectangle's edge. A rounded rectangle is
 * worked out in the corners' own axes and mapped back, so a rotated one needs no separate case.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180.f;

float startAngle(FillStart s) {
    switch (s) {
        case FillStart::Right:
            return 0;
        case FillStart::Top:
            return 90;
        case FillStart::Left:
            return 180;
        case FillStart::Bottom:
            return 270;
    }
    return 90;
}

// The point of the rect's edge in a direction (degrees, counter-clockwise from +x).
Vec2 edgePoint(Rect r, float degrees) {
    const Vec2 c = r.center();
    const float dx = std::cos(degrees * kDeg), dy = std::sin(degrees * kDeg);
    const float hw = r.w / 2, hh = r.h / 2;
    // The nearer side stops the ray: in a 100 by 100 rect at 45 degrees both give k = 70.7, which
    // is the corner. A direction almost parallel to a side skips it, avoiding a division by nearly
    // zero.
    float k = std::numeric_limits<float>::max();
    if (std::fabs(dx) > 1e-6f) k = std::min(k, hw / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) k = std::min(k, hh / std::fabs(dy));
    return {c.x + dx * k, c.y + dy * k};
}

}  // namespace

std::vector<Vec2> radialFillPolygon(Rect r, float amount, FillStart start, bool clockwise) {
    amount = clamp01(amount);
    if (amount <= 0) return {};
    const float a0 = startAngle(start), sweep = 360.f * amount, dir = clockwise ? -1.f : 1.f;
    const float ur = std::atan2(r.h, r.w) / kDeg;
    const float cornerAngles[4] = {ur, 180 - ur, 180 + ur, 360 - ur};
    std::vector<float> travel;  // how far round each corner lies from the start
    for (float c : cornerAngles) {
        // Adding 720 keeps fmod's input positive. Clockwise from the top, the corner at 45 gives
        // 45 and the one at 135 gives 315.
        float t = std::fmod(dir * (c - a0) + 720.f, 360.f);
        // Corners exactly at the start or the end are left out, as those two points are added on
        // their own.
        if (t > 0 && t < sweep) travel.push_back(t);
    }
    std::sort(travel.begin(), travel.end());
    std::vector<Vec2> pts{r.center(), edgePoint(r, a0)};
    for (float t : travel) pts.push_back(edgePoint(r, a0 + dir * t));
    pts.push_back(edgePoint(r, a0 + dir * sweep));
    return pts;
}

std::vector<Vec2> roundedRectPolygon(const Vec2 c[4], float radius, int segments) {
    const Vec2 u = c[3] - c[0], v = c[1] - c[0];
    const float w = u.length(), h = v.length();
    radius = std::clamp(radius, 0.f, std::min(w, h) / 2);
    if (radius <= 0 || w <= 0 || h <= 0) return {c[0], c[1], c[2], c[3]};
    const Vec2 ux = u / w, vy = v / h;
    auto at = [&](float x, float y) { return c[0] + ux * x + vy * y; };
    // Corner centres in order lower-left, upper-left, upper-right, lower-right,
    // each arc going clockwise (in the rect's own frame).
    const Vec2 centres[4] = {{radius, radius}, {radius, h - radius}, {w - radius, h - radius}, {w - radius, radius}};
    const float from[4] = {270, 180, 90, 0};
    std::vector<Vec2> pts;
    // At least one segment, or the angle step below would divide by zero.
    segments = std::max(segments, 1);
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s <= segments; ++s) {
            const float a = (from[k] - 90.f * s / segments) * kDeg;
            pts.push_back(at(centres[k].x + std::cos(a) * radius, centres[k].y + std::sin(a) * radius));
        }
    return pts;
}

}  // namespace engine
