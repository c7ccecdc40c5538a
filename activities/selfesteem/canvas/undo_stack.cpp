/*
 * Keeps undo history as one full copy of the newest grabbed painting, latest_, plus a queue of
 * backward differences. Grab compares the copy with the painting, stores the old colours of what
 * changed as a step, then brings the copy up to date. Undo writes the copy into the painting first
 * and only then uses the newest step to take the copy one grab further back. stepBytes_ has to
 * follow each push and pop of steps_, because the memory limit is checked against it.
 */
#include "activities/selfesteem/canvas/undo_stack.h"

#include <algorithm>
#include <cstring>

#include "activities/selfesteem/canvas/fresh_pages.h"

namespace ondrel::canvas {
namespace {

constexpr size_t kBlock = 256;  // pixels compared at once before looking closer

bool SamePixel(const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, 4) == 0; }

// Goes through memcpy so the word holds the four bytes in memory order. Restore copies them back
// the same way, so byte order does not matter.
uint32_t WordAt(const Bytes& b, size_t pixel) {
    uint32_t w;
    std::memcpy(&w, &b[pixel * 4], 4);
    return w;
}

// Calls f(first, count) for each run of pixels where a and b differ, in order.
template <class F>
void ForEachDifference(const Bytes& a, const Bytes& b, F f) {
    // b is indexed by a's length, so callers make sure that both have the same size first.
    const size_t pixels = a.size() / 4;
    size_t runStart = 0, runEnd = 0;  // the run being built, [start, end)
    bool inRun = false;
    for (size_t block = 0; block < pixels; block += kBlock) {
        const size_t n = std::min(kBlock, pixels - block);
        // An equal block is skipped whole. An open run stays open across it and is reported once a
        // later difference or the end is reached.
        if (std::memcmp(&a[block * 4], &b[block * 4], n * 4) == 0) continue;
        for (size_t i = block; i < block + n; ++i) {
            if (SamePixel(&a[i * 4], &b[i * 4])) continue;
            // A run may cross a block edge: differences at pixels 250 to 260 come out as one call,
            // f(250, 11), although a block starts at 256.
            if (inRun && i == runEnd) {
                ++runEnd;
                continue;
            }
            if (inRun) f(runStart, runEnd - runStart);
            runStart = i;
            runEnd = i + 1;
            inRun = true;
        }
    }
    if (inRun) f(runStart, runEnd - runStart);
}

}  // namespace

UndoStack::Step UndoStack::Difference(const Bytes& pixels) const {
    constexpr size_t kSame = 4;  // this many pixels of one colour are kept as one run
    Step step;
    auto literal = [&](size_t from, size_t to) {
        if (from == to) return;
        // The offset is read before the bytes are appended, so it marks where this run starts in
        // step.old. Grab refuses more than 32 MiB, or 8,388,608 pixels, so these values fit 32
        // bits.
        step.runs.push_back({static_cast<uint32_t>(from), static_cast<uint32_t>(to - from),
                             static_cast<uint32_t>(step.old.size()), true});
        step.old.insert(step.old.end(), &latest_[from * 4], &latest_[to * 4]);
    };
    ForEachDifference(latest_, pixels, [&](size_t first, size_t count) {
        const size_t end = first + count;
        // With old colours A A A A A B C at pixels 10 to 16, the five A become one colour run (10,
        // 5). Pending moves to 15, and B and C end up in one literal run (15, 2).
        size_t pending = first;  // start of the pixels not yet in a run
        for (size_t i = first; i < end;) {
            const uint32_t colour = WordAt(latest_, i);
            size_t j = i + 1;
            while (j < end && WordAt(latest_, j) == colour) ++j;
            if (j - i >= kSame) {
                literal(pending, i);
                step.runs.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(j - i), colour, false});
                pending = j;
            }
            i = j;
        }
        literal(pending, end);
    });
    step.runs.shrink_to_fit();
    step.old.shrink_to_fit();
    return step;
}

// Runs of a step do not overlap, so their order is of no importance here. The target must have the
// size the step was made from.
void UndoStack::Restore(const Step& step, Bytes& into) {
    for (const Run& r : step.runs) {
        uint8_t* to = &into[size_t{r.first} * 4];
        if (r.literal) {
            std::memcpy(to, &step.old[r.value], size_t{r.count} * 4);
            continue;
        }
        uint8_t c[4];
        std::memcpy(c, &r.value, 4);
        FillRgba(to, r.count, ReadRgba(c));
    }
}

// The oldest step can go without harm to the others, since each step is applied to the state after
// it. Needs a non-empty queue.
void UndoStack::DropOldest() {
    stepBytes_ -= steps_.front().bytes();
    steps_.pop_front();
}

void UndoStack::Grab(const Bytes& pixels) {
    const size_t cap = maxUndoBuffers > 0 ? static_cast<size_t>(maxUndoBuffers) : 0;
    if (cap == 0 || pixels.size() > kBudgetBytes) {
        Clear();
        return;
    }
    // A step only makes sense between paintings of one size, so a new size starts the history
    // over.
    if (open_ && latest_.size() != pixels.size()) Clear();
    if (open_) {
        // Must run before the copy below, which overwrites the old colours. An unchanged painting
        // still gives a step, one without runs.
        Step step = Difference(pixels);
        // The snapshot becomes the painting: only the runs differ.
        for (const Run& r : step.runs)
            std::memcpy(&latest_[size_t{r.first} * 4], &pixels[size_t{r.first} * 4], size_t{r.count} * 4);
        stepBytes_ += step.bytes();
        steps_.push_back(std::move(step));
    } else {
        latest_.assign(pixels.begin(), pixels.end());
        open_ = true;
    }
    while (!steps_.empty() && (Count() > cap || MemoryBytes() > kBudgetBytes)) DropOldest();
}

bool UndoStack::Undo(Bytes& pixels, size_t& restoredFrom, size_t& restoredTo) {
    // Set first, so a failed Undo also reports an empty range.
    restoredFrom = restoredTo = 0;
    if (!open_) return false;
    if (latest_.size() != pixels.size()) {
        Clear();
        return false;
    }
    bool any = false;
    ForEachDifference(latest_, pixels, [&](size_t first, size_t count) {
        std::memcpy(&pixels[first * 4], &latest_[first * 4], count * 4);
        if (!any) restoredFrom = first * 4;
        // The range spans everything between the first and last change. Changes at pixels 3 to 4
        // and at 10 give [12, 44), unchanged pixels in between included.
        restoredTo = (first + count) * 4;
        any = true;
    });
    if (steps_.empty()) {
        // The copy's memory is kept, and the next Grab assigns into it.
        open_ = false;
        return true;
    }
    // The step before becomes the newest: its old bytes go back into the snapshot.
    const Step& step = steps_.back();
    // The step is a reference into the queue, so it is applied and its bytes are subtracted before
    // pop_back destroys it.
    Restore(step, latest_);
    stepBytes_ -= step.bytes();
    steps_.pop_back();
    return true;
}

// Sizes over the budget are ignored, as Grab would not keep such a painting either.
void UndoStack::Reserve(size_t bytes) {
    if (bytes <= kBudgetBytes) ReserveFresh(latest_, bytes);
}

void UndoStack::Clear() {
    steps_.clear();
    stepBytes_ = 0;
    open_ = false;
    // Swapping with an empty buffer gives the memory up, where clear() would keep the capacity and
    // MemoryBytes() would go on counting it.
    Bytes().swap(latest_);
}

}  // namespace ondrel::canvas
