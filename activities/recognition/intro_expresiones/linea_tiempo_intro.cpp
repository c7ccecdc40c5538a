#include "activities/recognition/intro_expresiones/linea_tiempo_intro.h"

#include <cmath>

namespace ondrel::reconocimiento {

namespace {
constexpr float kEsperaAlegria = 18;  // the joy pictures wait beside the typing
constexpr float kEsperaTrasTecleo = 5;
constexpr float kAntesDeImagenes = 1;
constexpr float kImagenes = 1 + 1 + 1 + 4;
constexpr float kImagenesEnojo = 1 + 1 + 1 + 2;
}  // namespace

float duracionTecleo(size_t caracteres) { return static_cast<float>(caracteres / 2 + 1) * 0.1f; }

LineaDeTiempoIntro lineaDeTiempoIntro(float intro, const std::array<size_t, 4>& caracteres) {
    LineaDeTiempoIntro t;
    t.alegria = intro;
    t.tristeza = t.alegria + kEsperaAlegria + kAntesDeImagenes + kImagenes;
    t.miedo = t.tristeza + duracionTecleo(caracteres[1]) + kEsperaTrasTecleo + kAntesDeImagenes + kImagenes;
    t.enojo = t.miedo + duracionTecleo(caracteres[2]) + kEsperaTrasTecleo + kAntesDeImagenes + kImagenes;
    t.carga = t.enojo + duracionTecleo(caracteres[3]) + kEsperaTrasTecleo + kAntesDeImagenes + kImagenesEnojo;
    return t;
}

int compensacionIntro(float totalClips, float carga) {
    // A run lands a few frames later than the timeline: each typed section
    // ends a frame after its text, and each wait resumes on a frame.
    constexpr float kFotogramas = 0.2f;
    return static_cast<int>(totalClips) - static_cast<int>(std::floor(carga + kFotogramas));
}

}  // namespace ondrel::reconocimiento
