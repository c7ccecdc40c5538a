#include "activities/selfesteem/mandala/mandala_texturas.h"

#include <array>

#include "activities/selfesteem/mandala/mandala_dibujos.h"
#include "engine/render/texture.h"

namespace ondrel::mandala {
namespace {

std::shared_ptr<engine::Texture> Subir(const canvas::RgbaImage& img) {
    auto t = std::make_shared<engine::Texture>(img.width, img.height);
    t->loadRaw(img.bytes);
    t->apply();
    return t;
}

template <class Dibujar>
std::shared_ptr<engine::Texture> EnCache(std::array<std::shared_ptr<engine::Texture>, kMandalas>& cache, int i,
                                         Dibujar dibujar) {
    if (i < 0 || i >= kMandalas) return nullptr;
    auto& t = cache[static_cast<size_t>(i)];
    if (!t) t = Subir(dibujar(i));
    return t;
}

}  // namespace

std::shared_ptr<engine::Texture> Contorno(int indice) {
    static std::array<std::shared_ptr<engine::Texture>, kMandalas> cache;
    return EnCache(cache, indice, [](int i) { return DibujarMandala(i, kTamanoContorno); });
}

std::shared_ptr<engine::Texture> Tarjeta(int indice) {
    static std::array<std::shared_ptr<engine::Texture>, kMandalas> cache;
    return EnCache(cache, indice, [](int i) {
        canvas::RgbaImage img = DibujarMandala(i, kTamanoTarjeta);
        for (size_t p = 0; p < img.bytes.size(); p += 4)
            if (img.bytes[p + 3] < 128) canvas::WriteRgba(&img.bytes[p], {255, 255, 255, 255});
        return img;
    });
}

}  // namespace ondrel::mandala
