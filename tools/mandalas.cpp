// Draws the ten mandala pictures into the assets at build time, and checks
// the outlines drawn there and writes their contact sheet: each must be
// mirror- and rotation-symmetric, its regions (4-neighbour, alpha under
// 128) between 12 and 90 and none under 24 px across. Prints the counts;
// exits 1 when a check fails or a picture cannot be written or read.
//   mandalas IMAGES_DIR                   writes IMAGES_DIR/mandalas/*.png
//   mandalas --check IMAGES_DIR SHEET.png
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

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

// The picture as one byte a pixel over a palette of its colours (at most
// 256; the outlines have two), which loads about three times faster than
// four bytes a pixel. PNG rows run top-down; the image's bottom-up.
SDL_Surface* ConPaleta(const RgbaImage& img) {
    std::vector<SDL_Color> colores;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 8, SDL_PIXELFORMAT_INDEX8);
    if (!s) return nullptr;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const auto c = img.at(x, img.height - 1 - y);
            size_t i = 0;
            while (i < colores.size() &&
                   !(colores[i].r == c.r && colores[i].g == c.g && colores[i].b == c.b && colores[i].a == c.a))
                ++i;
            if (i == colores.size()) {
                if (colores.size() == 256) {
                    SDL_FreeSurface(s);
                    return nullptr;
                }
                colores.push_back({c.r, c.g, c.b, c.a});
            }
            static_cast<uint8_t*>(s->pixels)[y * s->pitch + x] = static_cast<uint8_t>(i);
        }
    SDL_SetPaletteColors(s->format->palette, colores.data(), 0, static_cast<int>(colores.size()));
    return s;
}

bool Escribir(const RgbaImage& img, const std::string& archivo) {
    SDL_Surface* s = ConPaleta(img);
    if (!s) return false;
    std::filesystem::create_directories(std::filesystem::path(archivo).parent_path());
    const bool ok = IMG_SavePNG(s, archivo.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

RgbaImage Leer(const std::string& archivo) {
    RgbaImage img;
    SDL_Surface* cargada = IMG_Load(archivo.c_str());
    SDL_Surface* s = cargada ? SDL_ConvertSurfaceFormat(cargada, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (cargada) SDL_FreeSurface(cargada);
    if (!s) return img;
    img = RgbaImage(s->w, s->h);
    const size_t fila = static_cast<size_t>(s->w) * 4;
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.bytes[static_cast<size_t>(s->h - 1 - y) * fila],
                    static_cast<const uint8_t*>(s->pixels) + y * s->pitch, fila);
    SDL_FreeSurface(s);
    return img;
}

int Dibujar(const std::string& dir) {
    for (int k = 0; k < m::kMandalas; ++k) {
        const RgbaImage contorno = m::DibujarMandala(k, m::kTamanoContorno);
        if (!Escribir(contorno, dir + "/" + m::ArchivoContorno(k)) ||
            !Escribir(m::PintarTarjeta(m::DibujarMandala(k, m::kTamanoTarjeta)), dir + "/" + m::ArchivoTarjeta(k))) {
            std::fprintf(stderr, "mandalas: could not write mandala %d under %s: %s\n", k + 1, dir.c_str(),
                         SDL_GetError());
            return 1;
        }
    }
    return 0;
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

int Revisar(const std::string& dir, const char* sheet) {
    constexpr int kCelda = 256;
    SDL_Surface* hoja = SDL_CreateRGBSurfaceWithFormat(0, kCelda * 5, kCelda * 2, 32, SDL_PIXELFORMAT_RGBA32);
    bool bien = hoja != nullptr;
    for (int k = 0; k < m::kMandalas; ++k) {
        const RgbaImage img = Leer(dir + "/" + m::ArchivoContorno(k));
        if (img.width != m::kTamanoContorno || img.height != m::kTamanoContorno) {
            std::printf("mandala %d: %s missing or not %d px  FALLA\n", k + 1, m::ArchivoContorno(k).c_str(),
                        m::kTamanoContorno);
            bien = false;
            continue;
        }
        const m::Regiones r = m::ContarRegiones(img);
        const bool sim = Simetrico(img, m::DibujoDe(k).orden);
        const bool ok = sim && r.cantidad >= 12 && r.cantidad <= 90 && r.menorAncho >= 24;
        std::printf("mandala %d (%s, orden %d): %d regiones, la menor de %d px%s%s\n", k + 1,
                    m::DibujoDe(k).nombre.c_str(), m::DibujoDe(k).orden, r.cantidad, r.menorAncho,
                    sim ? "" : ", no es simetrica", ok ? "" : "  FALLA");
        bien = bien && ok;
        if (hoja) Copiar(m::DibujarMandala(k, kCelda), hoja, (k % 5) * kCelda, (k / 5) * kCelda);
    }
    if (hoja && IMG_SavePNG(hoja, sheet) != 0) {
        std::fprintf(stderr, "could not write %s\n", sheet);
        bien = false;
    }
    if (hoja) SDL_FreeSurface(hoja);
    return bien ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) return Dibujar(argv[1]);
    if (argc == 4 && std::strcmp(argv[1], "--check") == 0) return Revisar(argv[2], argv[3]);
    std::fprintf(stderr, "usage: mandalas IMAGES_DIR | mandalas --check IMAGES_DIR SHEET.png\n");
    return 2;
}
