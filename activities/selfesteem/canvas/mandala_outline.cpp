/*
 * Decides pixel by pixel whether a pixel's centre lies on a ring or a petal edge, or whether the
 * pixel belongs to the corner mark, and inks it if so. The drawing and the seed points both derive
 * from a Geometry built from the size alone, so seeds fit only a picture drawn at the same size.
 * No state is kept between calls.
 */
#include "activities/selfesteem/canvas/mandala_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondrel::canvas {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kInnerPetals = 8;
constexpr int kOuterPetals = 16;

struct Geometry {
    // halfLine never drops below 1, so lines stay two pixels across up to size 256; at 1024 it is
    // 4 and lines are eight across.
    float centre, r1, r2, r3, halfLine;
    explicit Geometry(int size)
        : centre(static_cast<float>(size) / 2.0f),
          r1(0.12f * static_cast<float>(size)),
          r2(0.28f * static_cast<float>(size)),
          r3(0.45f * static_cast<float>(size)),
          halfLine(std::max(1.0f, static_cast<float>(size) / 256.0f)) {}
};

// Distance (along the arc) from a petal's edge; petals span their band and
// are widest halfway, touching both rings at their tips.
float PetalEdgeDistance(float r, float angle, float inner, float outer, int petals, float offset) {
    const float sector = 2.0f * kPi / static_cast<float>(petals);
    // The added 10 pi keeps fmod's argument positive, since atan2 goes down to -pi. It is a whole
    // number of sectors (5 * petals), so it does not turn the petals.
    float local = std::fmod(angle - offset + 10.0f * kPi, sector);
    if (local > sector / 2) local -= sector;
    const float t = (r - inner) / (outer - inner);
    // Zero at both rings and widest at t = 0.5, where a petal takes 0.84 of its sector and leaves
    // 0.16 as the gap to its neighbour.
    const float halfWidth = 0.42f * sector * std::sin(kPi * t);
    // Multiplying by r turns the angle into pixels, the unit of halfLine.
    return std::abs(std::abs(local) - halfWidth) * r;
}

bool OnLine(const Geometry& g, float x, float y) {
    const float dx = x - g.centre, dy = y - g.centre;
    const float r = std::sqrt(dx * dx + dy * dy);
    for (float ring : {g.r1, g.r2, g.r3})
        if (std::abs(r - ring) <= g.halfLine) return true;
    const float angle = std::atan2(dy, dx);
    if (r > g.r1 && r < g.r2 && PetalEdgeDistance(r, angle, g.r1, g.r2, kInnerPetals, 0) <= g.halfLine) return true;
    // Half an outer sector, so that the outer petals straddle the directions of the inner ones.
    const float shift = kPi / static_cast<float>(kOuterPetals);
    return r > g.r2 && r < g.r3 && PetalEdgeDistance(r, angle, g.r2, g.r3, kOuterPetals, shift) <= g.halfLine;
}

bool OnMark(int size, int x, int y) {
    const int arm = size / 8, thick = std::max(2, size / 40);
    const int top = size - 1 - y;  // rows from the picture's top edge
    return (top < thick && x < arm) || (x < thick && top < arm / 2);
}

}  // namespace

RgbaImage DrawRingsAndPetals(int size) {
    RgbaImage out(size, size);
    const Geometry g(size);
    const Rgba ink{0, 0, 0, 255};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (OnMark(size, x, y) || OnLine(g, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))
                out.set(x, y, ink);
    return out;
}

OutlinePoints OutlineSeeds(int size) {
    const Geometry g(size);
    const int c = static_cast<int>(g.centre);
    // An inner petal is centred on angle 0, so the middle of the band straight along x is inside
    // it.
    const int petal = static_cast<int>(g.centre + (g.r1 + g.r2) / 2);
    const float between = (g.r1 + g.r2) / 2;
    // Half an inner sector: the direction midway between two petals.
    const float half = kPi / static_cast<float>(kInnerPetals);
    return {c,
            c,
            petal,
            c,
            size / 2,
            size / 40 + 2,
            static_cast<int>(g.centre + between * std::cos(half)),
            static_cast<int>(g.centre + between * std::sin(half))};
}

}  // namespace ondrel::canvas
