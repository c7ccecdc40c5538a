#pragma once
// Undo snapshots of the painting: full copies, the newest last. At most
// maxUndoBuffers of them and at most kBudgetBytes in all; the oldest go
// first.
#include <cstddef>
#include <deque>

#include "activities/selfesteem/canvas/rgba.h"

namespace ondrel::canvas {

class UndoStack {
public:
    static constexpr size_t kBudgetBytes = size_t{64} << 20;

    int maxUndoBuffers = 200;

    void Grab(const Bytes& pixels);
    // Copies the newest snapshot into pixels and drops it; false when there
    // is none (or it does not fit pixels).
    bool Undo(Bytes& pixels);
    void Clear() { snapshots_.clear(); }
    size_t Count() const { return snapshots_.size(); }
    // How many snapshots of this many bytes the cap and the budget allow.
    size_t Capacity(size_t snapshotBytes) const;

private:
    std::deque<Bytes> snapshots_;
};

}  // namespace ondrel::canvas
