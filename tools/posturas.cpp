// Draws the posture pictures into the assets at build time, and their
// contact sheet with the faces left blank, for judging the bodies alone.
//   posturas IMAGES_DIR        writes IMAGES_DIR/reconocimiento/<Emocion><Letra>.png and @2x
//   posturas --hoja SHEET.png  one row an emotion, faces blank
// Exits 1 when a picture cannot be written.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "activities/recognition/postura_corporal/postura_dibujos.h"

namespace {

namespace p = ondrel::posturas;

// The size the page draws a picture at, and twice that for large screens.
constexpr int kLado = 260;

// RGBA rows from the top, `ancho` x `alto`, as a PNG file.
bool Escribir(const uint8_t* rgba, int ancho, int alto, const std::string& archivo) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ancho, alto, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const size_t fila = static_cast<size_t>(ancho) * 4;
    for (int y = 0; y < alto; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, rgba + static_cast<size_t>(y) * fila, fila);
    const auto dir = std::filesystem::path(archivo).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir);
    const bool ok = IMG_SavePNG(s, archivo.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) std::fprintf(stderr, "posturas: could not write %s: %s\n", archivo.c_str(), SDL_GetError());
    return ok;
}

int Dibujar(const std::string& dir) {
    for (const p::Figura& f : p::Figuras())
        for (int escala : {1, 2}) {
            const std::string archivo = dir + "/" + f.archivo() + (escala == 2 ? "@2x" : "") + ".png";
            const p::Imagen img = p::Dibujar(f, kLado * escala);
            if (!Escribir(img.rgba.data(), img.lado, img.lado, archivo)) return 1;
        }
    return 0;
}

// Six pictures a row, one row an emotion, on white.
int Hoja(const std::string& archivo) {
    constexpr int kCelda = 200;
    const int n = static_cast<int>(p::Figuras().size());
    const int ancho = 6 * kCelda, alto = (n + 5) / 6 * kCelda;
    std::vector<uint8_t> hoja(static_cast<size_t>(ancho) * static_cast<size_t>(alto) * 4, 255);
    for (int k = 0; k < n; ++k) {
        const p::Imagen img = p::Dibujar(p::Figuras()[static_cast<size_t>(k)], kCelda, false);
        const int ox = (k % 6) * kCelda, oy = (k / 6) * kCelda;
        for (int y = 0; y < kCelda; ++y)
            for (int x = 0; x < kCelda; ++x) {
                const uint8_t* s = &img.rgba[(static_cast<size_t>(y) * kCelda + static_cast<size_t>(x)) * 4];
                uint8_t* d =
                    &hoja[(static_cast<size_t>(oy + y) * static_cast<size_t>(ancho) + static_cast<size_t>(ox + x)) * 4];
                for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
            }
    }
    return Escribir(hoja.data(), ancho, alto, archivo) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hoja") == 0) return Hoja(argv[2]);
    if (argc == 2) return Dibujar(argv[1]);
    std::fprintf(stderr, "usage: posturas IMAGES_DIR | posturas --hoja SHEET.png\n");
    return 1;
}
