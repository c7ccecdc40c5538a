#pragma once
// The draw list last painted, and whether a new one would paint the same
// pixels: the same commands, and every texture they draw at the version it
// had when painted (a canvas whose pixels changed has a new version).
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class PaintedFrame {
public:
    // False when nothing is remembered.
    bool sameAs(const DrawList& next) const;
    // Swaps `next` in (the caller gets the old list back to reuse) and notes
    // the versions of its textures.
    void remember(DrawList& next);
    // What is on the output is no longer that list (drawn over, exposed).
    void forget() { valid_ = false; }
    const DrawList& list() const { return list_; }

private:
    DrawList list_;
    std::vector<uint64_t> versions_;  // of each textured command, in order
    bool valid_ = false;
};

}  // namespace engine
