#pragma once
// The process heap's hold on freed memory (glibc's malloc; elsewhere these
// do nothing).
namespace engine::heap {

// Large blocks (pictures, sounds, canvases) get pages of their own, given
// back to the system when freed, instead of staying in the heap. Once, at
// start-up.
void keepLargeBlocksApart();
// Gives the pages no block uses back to the system (after a scene is left).
void releaseFreePages();

}  // namespace engine::heap
