#pragma once
// When the sections of the facial-expressions intro start and when it loads
// the activity, from the opening clip's length and the descriptions' lengths;
// and the counter's `compensacion` that makes its bar end with the load.
#include <array>
#include <cstddef>

namespace ondrel::reconocimiento {

// A typed text of n characters: two characters every 0.1 s.
float duracionTecleo(size_t caracteres);

struct LineaDeTiempoIntro {
    float alegria = 0, tristeza = 0, miedo = 0, enojo = 0;  // section starts
    float carga = 0;                                        // the activity loads
};

// `intro` is the opening clip's length; `caracteres` the descriptions' code
// points, joy, sadness, fear, anger.
LineaDeTiempoIntro lineaDeTiempoIntro(float intro, const std::array<size_t, 4>& caracteres);

// The counter's bar fills at floor(total) - compensacion seconds: this
// makes it fill within the last second before the load.
int compensacionIntro(float totalClips, float carga);

}  // namespace ondrel::reconocimiento
