// Checks the ten mandala outlines and writes their contact sheet: each must
// be mirror- and rotation-symmetric, its regions (4-neighbour, alpha under
// 128) between 12 and 90 and none under 24 px across. Prints the counts;
// exits 1 when a check fails.
//   mandalas SHEET.png
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "activities/selfesteem/mandala/mandala_dibujos.h"

namespace {

using ondrel::canvas::RgbaImage;
namespace m = ondrel::mandala;

// Mirror across the vertical axis exactly; the n-fold turn by sampling,
// allowing for the pixel grid.
bool Simetrico(const RgbaImage& img, int orden) {
    const int n = img.width;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n / 2; ++x)
            if (img.at(x, y).a != img.at(n - 1 - x, y).a) return false;
    const float giro = 2 * std::numbers::pi_v<float> / static_cast<float>(orden);
    const float c = static_cast<float>(n) / 2;
    int distintos = 0, total = 0;
    for (int y = 0; y < n; y += 7)
        for (int x = 0; x < n; x += 7) {
            const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
            const int rx = static_cast<int>(c + dx * std::cos(giro) - dy * std::sin(giro));
            const int ry = static_cast<int>(c + dx * std::sin(giro) + dy * std::cos(giro));
            if (rx < 0 || ry < 0 || rx >= n || ry >= n) continue;
            ++total;
            if ((img.at(x, y).a >= 128) != (img.at(rx, ry).a >= 128)) ++distintos;
        }
    return distintos * 50 < total;  // under 2 % of samples, all on line edges
}

void Copiar(const RgbaImage& img, SDL_Surface* hoja, int ox, int oy) {
    auto* p = static_cast<uint8_t*>(hoja->pixels);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const auto c = img.at(x, img.height - 1 - y);
            uint8_t* d = p + (oy + y) * hoja->pitch + (ox + x) * 4;
            const uint8_t v = c.a >= 128 ? 0 : 255;
            d[0] = d[1] = d[2] = v;
            d[3] = 255;
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mandalas SHEET.png\n");
        return 2;
    }
    constexpr int kCelda = 256;
    SDL_Surface* hoja = SDL_CreateRGBSurfaceWithFormat(0, kCelda * 5, kCelda * 2, 32, SDL_PIXELFORMAT_RGBA32);
    bool bien = hoja != nullptr;
    for (int k = 0; k < m::kMandalas; ++k) {
        const RgbaImage img = m::DibujarMandala(k, m::kTamanoContorno);
        const m::Regiones r = m::ContarRegiones(img);
        const bool sim = Simetrico(img, m::DibujoDe(k).orden);
        const bool ok = sim && r.cantidad >= 12 && r.cantidad <= 90 && r.menorAncho >= 24;
        std::printf("mandala %d (%s, orden %d): %d regiones, la menor de %d px%s%s\n", k + 1,
                    m::DibujoDe(k).nombre.c_str(), m::DibujoDe(k).orden, r.cantidad, r.menorAncho,
                    sim ? "" : ", no es simetrica", ok ? "" : "  FALLA");
        bien = bien && ok;
        if (hoja) Copiar(m::DibujarMandala(k, kCelda), hoja, (k % 5) * kCelda, (k / 5) * kCelda);
    }
    if (hoja && IMG_SavePNG(hoja, argv[1]) != 0) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        bien = false;
    }
    if (hoja) SDL_FreeSurface(hoja);
    return bien ? 0 : 1;
}
