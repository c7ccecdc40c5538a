/*
 * Float arithmetic for points, colours, rectangles and 2D maps, held as plain values. Operators
 * return new values; the compound assignments and the out parameter of inverse are what write in
 * place. Interpolation of the larger types goes channel by channel through the float lerp. Maps
 * are chained with *, the right operand acting first, and undone with inverse.
 */
#pragma once
// Small value types shared by the engine: vectors, colours, rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be zero: {1, 0} / 0 gives an infinity and a NaN.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison: values reached by different arithmetic may differ in the last bit.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    static constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 fits where a Vec3 is expected, with z 0. As the left operand is not
    // converted, Vec3 + Vec2 compiles but Vec2 + Vec3 does not.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// t is not clamped: lerp(10, 20, 1.5) gives 25.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
inline float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Colour as floats; stored unclamped (tints may go past 1), clamped when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // From bytes 0..255, as colours are given on screen.
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        // Not clamped either: 510 gives 2, a tint that brightens.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr bool operator==(const Color&) const = default;
    Color clamped() const { return {clamp01(r), clamp01(g), clamp01(b), clamp01(a)}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Byte value of a channel, rounded, after clamping.
    static uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.f)); }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black, so a lerp from white to it darkens as it fades: halfway is {0.5, 0.5,
    // 0.5, 0.5}.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};
inline Color lerp(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: lower-left corner (y up)
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine

namespace engine {

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    // The defaults are the identity. (a, b) is where the x axis goes, (c, d) the y axis, (tx, ty)
    // the origin.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Positive angles turn counterclockwise with y up: 90 takes (1, 0) to (0, 1), within rounding.
    static Affine2 rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves the translation out, for directions and offsets rather than points.
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after o: (this * o)(p) = this(o(p)).
    Affine2 operator*(const Affine2& o) const {
        // Order matters: translate({10, 0}) * scale({2, 2}) takes (1, 1) to (12, 2); swapped, it
        // gives (22, 2).
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    // Fails (returns false) when the map is singular (a zero scale).
    bool inverse(Affine2& out) const {
        float det = determinant();
        // The limit is on the determinant, so a uniform scale of 0.0000005 (2.5e-13) counts as
        // singular too. out is left untouched then.
        if (std::fabs(det) < 1e-12f) return false;
        float id = 1.f / det;
        out = {d * id, -b * id, -c * id, a * id, 0, 0};
        // Undoes the translation after the linear part: scale 2 with tx 10 inverts to scale 0.5
        // with tx -5. tx and ty are read after out is written, so out must not be this same map.
        Vec2 t = out.applyVector({tx, ty});
        out.tx = -t.x;
        out.ty = -t.y;
        return true;
    }
};

}  // namespace engine
