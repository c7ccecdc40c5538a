#pragma once
// Pixel types of the painting canvas: RGBA bytes, row after row, starting
// with the row at v = 0. Pixel (x, y) starts at byte (y * width + x) * 4.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ondrel::canvas {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
    bool sameRgb(const Rgba& o) const { return r == o.r && g == o.g && b == o.b; }
    // Black with some opacity: the seeds that canDrawOnBlack guards.
    bool isOpaqueBlack() const { return r == 0 && g == 0 && b == 0 && a > 0; }
};

using Bytes = std::vector<uint8_t>;

inline size_t PixelIndex(int width, int x, int y) {
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
}
inline Rgba ReadRgba(const uint8_t* p) { return Rgba{p[0], p[1], p[2], p[3]}; }
inline void WriteRgba(uint8_t* p, Rgba c) {
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// `count` pixels from p in colour c: one pixel written, then copied in
// doubling runs (a 1024 x 1024 clear is a handful of memcpy calls).
inline void FillRgba(uint8_t* p, size_t count, Rgba c) {
    if (count == 0) return;
    WriteRgba(p, c);
    const size_t total = count * 4;
    for (size_t done = 4; done < total; done *= 2) std::memcpy(p + done, p, done < total - done ? done : total - done);
}

// A rectangle of pixels, [x0, x1) x [y0, y1); empty when it holds none.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    // The smallest rectangle holding both.
    void add(const PixelRect& r) {
        if (r.empty()) return;
        if (empty()) {
            *this = r;
            return;
        }
        x0 = x0 < r.x0 ? x0 : r.x0;
        y0 = y0 < r.y0 ? y0 : r.y0;
        x1 = x1 > r.x1 ? x1 : r.x1;
        y1 = y1 > r.y1 ? y1 : r.y1;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// An RGBA image of its own (brushes, patterns, outlines).
struct RgbaImage {
    int width = 0, height = 0;
    Bytes bytes;  // width * height * 4

    RgbaImage() = default;
    RgbaImage(int w, int h, Rgba fill = {}) : width(w), height(h), bytes(static_cast<size_t>(w) * h * 4) {
        FillRgba(bytes.data(), bytes.size() / 4, fill);
    }
    bool empty() const { return width <= 0 || height <= 0 || bytes.empty(); }
    Rgba at(int x, int y) const { return ReadRgba(&bytes[PixelIndex(width, x, y)]); }
    void set(int x, int y, Rgba c) { WriteRgba(&bytes[PixelIndex(width, x, y)], c); }
};

}  // namespace ondrel::canvas
