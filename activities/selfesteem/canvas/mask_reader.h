#pragma once
// Reading the outline into the mask buffer, optionally eroding its edges:
// with smoothenMaskEdges an opaque pixel becomes transparent black when any
// pixel of the 5 x 5 square around it (edges clamped) has an alpha below
// 255 - paintThreshold, so opaque parts lose a border two pixels wide.
#include <cstdint>

#include "activities/selfesteem/canvas/rgba.h"

namespace ondrel::canvas {

Bytes ReadMaskImage(const RgbaImage& mask, bool smoothenMaskEdges, uint8_t paintThreshold);

}  // namespace ondrel::canvas
