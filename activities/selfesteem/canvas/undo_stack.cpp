#include "activities/selfesteem/canvas/undo_stack.h"

#include <algorithm>
#include <cstring>

namespace ondrel::canvas {
namespace {

constexpr size_t kBlock = 256;  // pixels compared at once before looking closer

bool SamePixel(const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, 4) == 0; }

// Calls f(first, count) for each run of pixels where a and b differ, in order.
template <class F>
void ForEachDifference(const Bytes& a, const Bytes& b, F f) {
    const size_t pixels = a.size() / 4;
    size_t runStart = 0, runEnd = 0;  // the run being built, [start, end)
    bool inRun = false;
    for (size_t block = 0; block < pixels; block += kBlock) {
        const size_t n = std::min(kBlock, pixels - block);
        if (std::memcmp(&a[block * 4], &b[block * 4], n * 4) == 0) continue;
        for (size_t i = block; i < block + n; ++i) {
            if (SamePixel(&a[i * 4], &b[i * 4])) continue;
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
    Step step;
    size_t total = 0;
    ForEachDifference(latest_, pixels, [&](size_t first, size_t count) {
        step.runs.push_back({static_cast<uint32_t>(first), static_cast<uint32_t>(count)});
        total += count;
    });
    step.old.resize(total * 4);
    uint8_t* out = step.old.data();
    for (const Run& r : step.runs) {
        std::memcpy(out, &latest_[size_t{r.first} * 4], size_t{r.count} * 4);
        out += size_t{r.count} * 4;
    }
    step.runs.shrink_to_fit();
    return step;
}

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
    if (open_ && latest_.size() != pixels.size()) Clear();
    if (open_) {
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
        restoredTo = (first + count) * 4;
        any = true;
    });
    if (steps_.empty()) {
        open_ = false;
        return true;
    }
    // The step before becomes the newest: its old bytes go back into the snapshot.
    const Step& step = steps_.back();
    const uint8_t* in = step.old.data();
    for (const Run& r : step.runs) {
        std::memcpy(&latest_[size_t{r.first} * 4], in, size_t{r.count} * 4);
        in += size_t{r.count} * 4;
    }
    stepBytes_ -= step.bytes();
    steps_.pop_back();
    return true;
}

void UndoStack::Clear() {
    steps_.clear();
    stepBytes_ = 0;
    open_ = false;
    Bytes().swap(latest_);
}

}  // namespace ondrel::canvas
