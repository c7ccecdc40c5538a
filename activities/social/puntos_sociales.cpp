/*
 * Turns hits, or failed checks per page, into each activity's points, working in float wherever a
 * fraction arises.
 */
#include "activities/social/puntos_sociales.h"

#include <algorithm>
#include <cmath>

namespace ondrel::social {

int puntosContacto(int sumaAciertos) { return static_cast<int>(static_cast<float>(sumaAciertos * 100)); }

float parteDePagina(int intentos) { return 1.0f / static_cast<float>(intentos + 1); }

int puntosDistancia(float sumaAciertos) {
    const float puntos = sumaAciertos * 250.0f;
    return std::min(static_cast<int>(std::ceil(puntos)), 1000);
}

int puntosBuenosDias(int sumaAciertos) {
    // Two hits give 333.33 and so 334; six round to exactly 1000 in float.
    return static_cast<int>(std::ceil(static_cast<float>(sumaAciertos) * 166.66667f));
}

int puntosPautas(int sumaAciertos) { return sumaAciertos * 125; }

}  // namespace ondrel::social
