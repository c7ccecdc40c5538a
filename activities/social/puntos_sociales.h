#pragma once
// Points of the social skills activities, each in single precision as the
// activity's own table shows.
#include <array>

namespace ondrel::social {

// Eye contact: 100 a hit, no cap.
int puntosContacto(int sumaAciertos);
// Conversation distance: the sum of the page shares 1 / (failed checks + 1)
// times 250, rounded up, capped at 1000.
int puntosDistancia(float sumaAciertos);
float parteDePagina(int intentos);
// Good morning: hits times 166.66667, rounded up, no cap.
int puntosBuenosDias(int sumaAciertos);
// Social guidelines: 125 a hit.
int puntosPautas(int sumaAciertos);

}  // namespace ondrel::social
