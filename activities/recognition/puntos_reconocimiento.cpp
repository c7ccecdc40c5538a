/*
 * Turns hit counts into points by a fixed factor per hit, then one shared round-up.
 */
#include "activities/recognition/puntos_reconocimiento.h"

#include <algorithm>
#include <cmath>

namespace ondrel::reconocimiento {

namespace {
int arriba(float producto) { return static_cast<int>(std::ceil(producto)); }
}  // namespace

int puntosPosturas(float sumaAciertos) { return std::min(1000, arriba(sumaAciertos * 47.61905f)); }

int puntosReconozco(int sumaAciertos) {
    // The float product for 13 lands just above 1000, so rounding it up would give 1001.
    if (sumaAciertos == 13) return 1000;
    return arriba(static_cast<float>(sumaAciertos) * 76.92308f);
}

int puntosExpresiones(int sumaAciertos) { return arriba(static_cast<float>(sumaAciertos) * 83.333336f); }

}  // namespace ondrel::reconocimiento
