#include "activities/selfesteem/canvas/undo_stack.h"

#include <algorithm>
#include <utility>

namespace ondrel::canvas {

size_t UndoStack::Capacity(size_t snapshotBytes) const {
    const size_t cap = maxUndoBuffers > 0 ? static_cast<size_t>(maxUndoBuffers) : 0;
    if (snapshotBytes == 0) return cap;
    return std::min(cap, kBudgetBytes / snapshotBytes);
}

void UndoStack::Grab(const Bytes& pixels) {
    const size_t capacity = Capacity(pixels.size());
    if (capacity == 0) {
        snapshots_.clear();
        return;
    }
    // Reuse the oldest buffer when one has to go.
    Bytes recycled;
    while (snapshots_.size() >= capacity) {
        recycled = std::move(snapshots_.front());
        snapshots_.pop_front();
    }
    recycled.assign(pixels.begin(), pixels.end());
    snapshots_.push_back(std::move(recycled));
}

bool UndoStack::Undo(Bytes& pixels) {
    if (snapshots_.empty()) return false;
    Bytes& last = snapshots_.back();
    const bool fits = last.size() == pixels.size();
    if (fits) std::copy(last.begin(), last.end(), pixels.begin());
    snapshots_.pop_back();
    return fits;
}

}  // namespace ondrel::canvas
