/*
 * Draws small textures from formulas. Brush shapes are tested point by point and the share of hits
 * becomes the alpha, while patterns and the palette get one computed colour per pixel; both ways
 * fill an RgbaImage and turn it into a texture through Textura. The public functions keep their
 * results in function-local statics, so the drawing happens on the first call and later calls
 * share the same textures.
 */
#include "activities/selfesteem/mandala/pinceles_muestra.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "activities/selfesteem/canvas/rgba.h"
#include "engine/render/texture.h"

namespace ondrel::mandala {
namespace {

using canvas::Rgba;
using canvas::RgbaImage;

constexpr float kPi = std::numbers::pi_v<float>;

std::shared_ptr<engine::Texture> Textura(const RgbaImage& img) {
    auto t = std::make_shared<engine::Texture>(img.width, img.height);
    t->loadRaw(img.bytes);
    t->apply();
    return t;
}

// A shape in -1..1 (y up), its colour at each point; alpha from 4 x 4
// samples a pixel, so the edges are smooth.
using Forma = std::function<bool(float x, float y, Rgba& color)>;
std::shared_ptr<engine::Texture> Pincel(const Forma& forma) {
    RgbaImage img(kLadoPincel, kLadoPincel);
    for (int py = 0; py < kLadoPincel; ++py)
        for (int px = 0; px < kLadoPincel; ++px) {
            int dentro = 0;
            Rgba c{};
            for (int s = 0; s < 16; ++s) {
                // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in each direction. For px = 0
                // and s = 0, x = 0.125 / 48 * 2 - 1, about -0.995, so the samples stay strictly
                // inside -1..1.
                const float x = (static_cast<float>(px) + (static_cast<float>(s % 4) + 0.5f) / 4) / kLadoPincel * 2 - 1;
                const float y = (static_cast<float>(py) + (static_cast<float>(s / 4) + 0.5f) / 4) / kLadoPincel * 2 - 1;
                dentro += forma(x, y, c);
            }
            // Adding 8 rounds to the nearest: 8 hits of 16 give (2040 + 8) / 16 = 128, and 16 hits
            // give 255. The colour is the one the last sample wrote, so a shape must set it even
            // for points outside itself.
            if (dentro) img.set(px, py, {c.r, c.g, c.b, static_cast<uint8_t>((dentro * 255 + 8) / 16)});
        }
    return Textura(img);
}

bool Estrella(float x, float y, Rgba& c) {
    c = {255, 193, 7, 255};
    const float r = std::hypot(x, y), a = std::atan2(x, y);  // a = 0 points up
    // Folds the angle into one of five 72 degree sectors: t is 0 on the axis of a tip and 1
    // halfway between two tips, so the limit radius falls from 0.95 to 0.42.
    const float sector = 2 * kPi / 5, t = std::fabs(std::remainder(a, sector)) / (sector / 2);
    return r <= 0.95f * (1 - t) + 0.42f * t;  // tips to the inner corners, straight enough at this size
}

bool Corazon(float x, float y, Rgba& c) {
    c = {233, 30, 99, 255};
    // The heart is the region (u² + v² - 1)³ <= u²v³. Scaling by 1.15 shrinks it to fit the square
    // and the 0.15 moves it down: its lowest point, v = -1, lands on y = -1.
    const float u = x * 1.15f, v = y * 1.15f + 0.15f;
    const float k = u * u + v * v - 1;
    return k * k * k - u * u * v * v * v <= 0;
}

bool Flor(float x, float y, Rgba& c) {
    const float r = std::hypot(x, y), a = std::atan2(y, x);
    c = r < 0.3f ? Rgba{253, 216, 53, 255} : Rgba{251, 140, 0, 255};
    // |cos 3a| peaks six times a turn, which gives six petals: a = 0 reaches radius 0.95, a = 30
    // degrees only 0.55. The centre disc of radius 0.3 therefore stays inside the notches.
    return r <= 0.55f + 0.4f * std::fabs(std::cos(3 * a));
}

bool Gota(float x, float y, Rgba& c) {
    c = {30, 136, 229, 255};
    // A disc of radius 0.6 around (0, -0.2) forms the lower part. Above it the half width shrinks
    // in a straight line from 0.6 at y = -0.2 to 0 at y = 0.95, so the two parts meet without a
    // step.
    if (y <= -0.2f) return x * x + (y + 0.2f) * (y + 0.2f) <= 0.6f * 0.6f;
    return std::fabs(x) <= 0.6f * (0.95f - y) / 1.15f;
}

// A pattern of w x h pixels, its colour at each pixel.
std::shared_ptr<engine::Texture> Patron(int w, int h, const std::function<Rgba(int, int)>& color) {
    RgbaImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, color(x, y));
    return Textura(img);
}

}  // namespace

const std::vector<std::shared_ptr<engine::Texture>>& PincelesMuestra() {
    static const std::vector<std::shared_ptr<engine::Texture>> pinceles = {Pincel(Estrella), Pincel(Corazon),
                                                                           Pincel(Flor), Pincel(Gota)};
    return pinceles;
}

const std::vector<std::shared_ptr<engine::Texture>>& PatronesMuestra() {
    static const std::vector<std::shared_ptr<engine::Texture>> patrones = {
        Patron(16, 16,
               [](int x, int y) {
                   // The sum repeats every 16 pixels, the size of the tile, so the diagonal
                   // stripes continue across its edges.
                   return (x + y) % 16 < 8 ? Rgba{30, 136, 229, 255} : Rgba{255, 255, 255, 255};
               }),
        Patron(16, 16,
               [](int x, int y) {
                   return (x / 8 + y / 8) % 2 ? Rgba{67, 160, 71, 255} : Rgba{253, 216, 53, 255};
               }),
        Patron(12, 12,
               [](int x, int y) {
                   const int dx = x - 6, dy = y - 6;
                   // A dot of radius 3 around (6, 6), well clear of the tile's edges.
                   return dx * dx + dy * dy <= 9 ? Rgba{233, 30, 99, 255} : Rgba{255, 243, 224, 255};
               }),
        Patron(3, 3, [](int x, int y) {
            const Rgba tres[] = {{239, 108, 0, 255}, {142, 36, 170, 255}, {0, 172, 193, 255}};
            // Each row shifts the colours by two places: row 0 reads 0, 1, 2, row 1 reads 2, 0, 1
            // and row 2 reads 1, 2, 0, so no row or column repeats a colour.
            return tres[(x + 2 * y) % 3];
        })};
    return patrones;
}

std::shared_ptr<engine::Texture> PaletaMuestra() {
    // Rows from the bottom: deep, strong, light.
    static const Rgba filas[3][8] = {{{183, 28, 28, 255},
                                      {230, 81, 0, 255},
                                      {245, 127, 23, 255},
                                      {27, 94, 32, 255},
                                      {0, 96, 100, 255},
                                      {13, 71, 161, 255},
                                      {74, 20, 140, 255},
                                      {62, 39, 35, 255}},
                                     {{229, 57, 53, 255},
                                      {251, 140, 0, 255},
                                      {253, 216, 53, 255},
                                      {67, 160, 71, 255},
                                      {0, 172, 193, 255},
                                      {30, 136, 229, 255},
                                      {142, 36, 170, 255},
                                      {121, 85, 72, 255}},
                                     {{239, 154, 154, 255},
                                      {255, 204, 128, 255},
                                      {255, 245, 157, 255},
                                      {165, 214, 167, 255},
                                      {128, 222, 234, 255},
                                      {144, 202, 249, 255},
                                      {206, 147, 216, 255},
                                      {255, 255, 255, 255}}};
    static const auto paleta = Patron(8 * kLadoMuestraPaleta, 3 * kLadoMuestraPaleta, [](int x, int y) {
        // Integer division turns a pixel into its swatch: (17, 9) reads filas[1][2], and the last
        // pixel, (63, 23), reads filas[2][7].
        return filas[y / kLadoMuestraPaleta][x / kLadoMuestraPaleta];
    });
    return paleta;
}

}  // namespace ondrel::mandala
