#pragma once
// Points of the graded recognition activities, from their hits. Each
// product is taken in single precision and rounded up, as the activity's
// own table shows.

namespace ondrel::reconocimiento {

// Body postures: 21 answers; capped at 1000.
int puntosPosturas(float sumaAciertos);
// Recognise your emotions: 13 pages; 13 hits give exactly 1000.
int puntosReconozco(int sumaAciertos);
// Facial expressions: 12 pages, every right face counts; not capped here
// (the results screen caps).
int puntosExpresiones(int sumaAciertos);

}  // namespace ondrel::reconocimiento
