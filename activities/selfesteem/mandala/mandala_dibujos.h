#pragma once
// The ten mandalas of the colouring activity, drawn by code at build time
// (tools/mandalas.cpp) into the assets: opaque black lines on transparent,
// each with mirror and n-fold symmetry (orders 6 to 16) and a motif of its
// own. Index k is card k of the chooser and outline k of the canvas.
#include <string>

#include "activities/selfesteem/canvas/rgba.h"

namespace ondrel::mandala {

inline constexpr int kMandalas = 10;
inline constexpr int kTamanoContorno = 1024;
inline constexpr int kTamanoTarjeta = 320;
// No region of a 1024 px outline is narrower than this.
inline constexpr int kMenorAncho = 24;

struct Dibujo {
    std::string nombre;  // the motif, for logs and the contact sheet
    int orden;           // n of its n-fold symmetry
};

// Out-of-range indexes give the first mandala's facts.
const Dibujo& DibujoDe(int indice);

// The outline of mandala `indice` at `tamano` pixels square (lines scale
// with the size; at 1024 they are 6 px wide). An index out of range draws
// nothing (an empty image). Pockets narrower than kMenorAncho (scaled)
// are filled with ink.
canvas::RgbaImage DibujarMandala(int indice, int tamano);
// A chooser card from an outline: black where the outline's alpha is 128 or
// more, white elsewhere, all opaque.
canvas::RgbaImage PintarTarjeta(canvas::RgbaImage contorno);

// The files of mandala `indice` under the assets' images folder:
// "mandalas/contorno1.png" (kTamanoContorno) and "mandalas/tarjeta1.png"
// (kTamanoTarjeta) for the first.
std::string ArchivoContorno(int indice);
std::string ArchivoTarjeta(int indice);

// The regions of an outline: 4-neighbour components of the pixels whose
// alpha is under 128.
struct Regiones {
    int cantidad = 0;
    int menorAncho = 0;  // the smallest side of any region's bounding box
};
Regiones ContarRegiones(const canvas::RgbaImage& contorno);

}  // namespace ondrel::mandala
