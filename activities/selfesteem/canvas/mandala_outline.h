#pragma once
// A mandala outline drawn by code: opaque black rings and petals on
// transparent, closed against 4-neighbour steps, with an L-shaped mark in
// the picture's upper-left corner (x near 0, the last rows) so that its
// orientation shows. Used by the developer canvas scene and the benchmarks.
#include "activities/selfesteem/canvas/rgba.h"

namespace ondrel::canvas {

struct OutlinePoints {
    int centreX, centreY;    // inside the middle disc
    int petalX, petalY;      // inside one petal of the inner band
    int outsideX, outsideY;  // in the region around the rings (the largest)
    int betweenX, betweenY;  // between two petals of the inner band
};

RgbaImage DrawRingsAndPetals(int size);
OutlinePoints OutlineSeeds(int size);

}  // namespace ondrel::canvas
