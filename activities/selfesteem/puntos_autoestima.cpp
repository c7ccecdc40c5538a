/*
 * Turns hits, failed tries and answer counts into points or a band, through functions that keep no
 * state, so a caller can add up word credits itself before asking for the detective's points.
 */
#include "activities/selfesteem/puntos_autoestima.h"

#include <algorithm>
#include <cmath>

namespace ondrel::autoestima {

int puntosPorAciertos(int sumaAciertos) {
    const float puntosObtenidos = static_cast<float>(sumaAciertos) * 250.f;
    return static_cast<int>(puntosObtenidos);
}

float creditoPalabra(int intentos) { return 1.f / static_cast<float>(intentos + 1); }

int puntosDetective(float sumaAciertos) {
    const float puntosObtenidos = sumaAciertos * 76.92308f;
    // Thirteen full credits come to 13 * 76.92308 = 1000.00004 on paper, which rounding up could
    // turn into 1001, hence the cap. One word with a failed try gives 12.5 credits, 961.54, so
    // 962.
    return std::min(static_cast<int>(std::ceil(puntosObtenidos)), 1000);
}

int bandaAutoestima(int puntaje) { return puntaje >= 8 ? 0 : puntaje >= 5 ? 1 : 2; }

}  // namespace ondrel::autoestima
