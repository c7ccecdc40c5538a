#pragma once
// The canvas's large buffers (the painting, its marks, the undo snapshot)
// on pages made ready in one call to the system. A fresh block of the heap
// (large blocks have pages of their own) costs a fault on each page as it
// is first written; on a virtual machine that fault costs ten times the
// writing. Asked for all at once, the pages cost about half.
#include <cstddef>
#include <cstdint>

#include "activities/selfesteem/canvas/rgba.h"

namespace ondrel::canvas {

// At least `count` bytes of capacity, the pages made ready; the contents
// and the size stay as they are (a new block holds a copy of them).
void ReserveFresh(Bytes& bytes, size_t count);
// `count` bytes of `value`, on pages made ready.
void AssignFresh(Bytes& bytes, size_t count, uint8_t value);

}  // namespace ondrel::canvas
