#include "engine/core/heap.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::heap {

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    // A fixed threshold: glibc raises its own after each large block freed,
    // and then keeps the next pictures in a heap that seldom shrinks.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

void releaseFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine::heap
