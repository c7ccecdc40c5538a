#pragma once
// The points and bands of the self-esteem activities, in single precision.
namespace ondrel::autoestima {

// Option quizzes: 250 points a right answer (0, 250, 500, 750, 1000).
int puntosPorAciertos(int sumaAciertos);

// Detective: a word's credit is 1 / (failed tries + 1); the sum of the 13
// credits times 76.92308, rounded up and capped at 1000.
float creditoPalabra(int intentos);
int puntosDetective(float sumaAciertos);

// How is your self-esteem: the recommendation of a count of answers
// showing healthy self-esteem: 8 and more 0, 5 and more 1, else 2.
int bandaAutoestima(int puntaje);

}  // namespace ondrel::autoestima
