#pragma once
// Undo steps of the painting. A step keeps only what a fill or a stroke
// changed: the runs of pixels where the painting differs from the one before,
// with their old colours (one colour for a run that had one, else the old
// bytes). The newest snapshot is one copy of the painting, kept up to date
// run by run. At most maxUndoBuffers steps and at most
// kBudgetBytes in all (that copy included); the oldest go first.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "activities/selfesteem/canvas/rgba.h"

namespace ondrel::canvas {

class UndoStack {
public:
    static constexpr size_t kBudgetBytes = size_t{32} << 20;

    int maxUndoBuffers = 200;

    // A new step: the painting as it is now is what the next Undo brings back.
    void Grab(const Bytes& pixels);
    // Brings the painting back to the newest step and drops that step; false
    // when there is none (or the painting changed size). The bytes that
    // changed lie in [restoredFrom, restoredTo), empty when none did.
    bool Undo(Bytes& pixels, size_t& restoredFrom, size_t& restoredTo);
    void Clear();
    // The snapshot's memory for a painting of `bytes`, made ahead, so that
    // the first Grab copies into pages already there; whether it is.
    void Reserve(size_t bytes);
    bool Reserved(size_t bytes) const { return latest_.capacity() >= bytes; }
    size_t Count() const { return steps_.size() + (open_ ? 1 : 0); }
    // The memory the steps and the snapshot hold.
    size_t MemoryBytes() const { return latest_.capacity() + stepBytes_; }

private:
    // A run of pixels: the first pixel's number and how many; its old
    // colour, or (literal) where its old bytes start in the step's bytes.
    struct Run {
        uint32_t first, count;
        uint32_t value;
        bool literal;
    };
    struct Step {
        std::vector<Run> runs;
        Bytes old;  // the literal runs' bytes, one after the other
        size_t bytes() const { return runs.capacity() * sizeof(Run) + old.capacity(); }
    };
    // The runs where the painting differs from the snapshot, with the snapshot's colours.
    Step Difference(const Bytes& pixels) const;
    // Writes a step's old colours into `into`.
    static void Restore(const Step& step, Bytes& into);
    void DropOldest();

    Bytes latest_;            // the painting at the newest grab
    bool open_ = false;       // latest_ is a step not yet undone
    std::deque<Step> steps_;  // the older steps, each back from the one after it
    size_t stepBytes_ = 0;
};

}  // namespace ondrel::canvas
