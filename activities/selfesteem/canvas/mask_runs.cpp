/*
 * Cuts rows into runs of equal 32-bit words and appends them to one shared vector, in the order in
 * which rows are first asked for. follow must come first: it binds the bytes and resets the row
 * table that row and cutAll then fill. A row that breaks a limit counts as cut but has no runs, so
 * it is not tried again.
 */
#include "activities/selfesteem/canvas/mask_runs.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ondrel::canvas {
namespace {

uint32_t WordAt(const uint8_t* row, int x) {
    // memcpy keeps the read within the alignment and aliasing rules; the word is good for
    // comparing colours, while its byte order is the machine's.
    uint32_t w;
    std::memcpy(&w, row + static_cast<size_t>(x) * 4, 4);
    return w;
}

// Appends the runs of a row of `width` pixels to `out`; false (with some
// appended) once they pass `most`. Four neighbours are compared at once
// where the processor can.
bool CutRow(const uint8_t* row, int width, size_t most, std::vector<ColourRun>& out) {
    const size_t from = out.size();
    int start = 0;
    auto close = [&](int x) {
        out.push_back({start, x, WordAt(row, start)});
        start = x;
        return out.size() - from <= most;
    };
    int x = 1;
#ifdef __SSE2__
    for (; x + 4 <= width; x += 4) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + static_cast<size_t>(x) * 4));
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + static_cast<size_t>(x) * 4 - 4));
        // A set bit is a pixel that differs from its left neighbour. The lowest bit is taken
        // first, so runs close from left to right: bits 0101 at x = 1 close runs at 1 and 3.
        for (int changes = ~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(here, left))) & 0xF; changes;
             changes &= changes - 1)
            if (!close(x + __builtin_ctz(static_cast<unsigned>(changes)))) return false;
    }
#endif
    // Finishes the last pixels that do not fill a group of four, or the whole row without SSE2.
    for (; x < width; ++x)
        if (WordAt(row, x) != WordAt(row, x - 1) && !close(x)) return false;
    return close(width);
}

}  // namespace

bool MaskRuns::follow(const std::shared_ptr<const Bytes>& outline, int width, int height) {
    const bool fits = outline && width > 0 && height > 0 &&
                      outline->size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    const uint8_t* bytes = fits ? outline->data() : nullptr;
    // The address alone would not do, as a new outline can be given the memory of a freed one; the
    // weak pointer tells them apart without keeping the outline alive.
    if (bytes && outline_.lock() == outline && bytes == bytes_ && width == width_ && height == height_) return false;
    outline_ = fits ? outline : std::shared_ptr<const Bytes>();
    bytes_ = bytes;
    width_ = width;
    height_ = height;
    rows_.assign(fits ? static_cast<size_t>(height) : 0, Row{});
    runs_.clear();
    uncut_ = rows_.size();
    return true;
}

void MaskRuns::cutAll() {
    for (int y = 0; uncut_ > 0 && y < height_; ++y)
        if (!rows_[static_cast<size_t>(y)].cut) cut(y);
}

std::span<const ColourRun> MaskRuns::row(int y) {
    Row& r = rows_[static_cast<size_t>(y)];
    if (!r.cut) cut(y);
    return {runs_.data() + r.from, r.count};
}

// Rows of runs shorter than four pixels on average are read faster pixel by
// pixel; the budget bounds the memory kept for an outline.
void MaskRuns::cut(int y) {
    Row& r = rows_[static_cast<size_t>(y)];
    // Set before the cutting, so a row given up below still counts as looked at.
    r.cut = true;
    --uncut_;
    const size_t from = runs_.size();
    const size_t most = static_cast<size_t>(std::max(1, width_ / 4));
    const size_t budget = static_cast<size_t>(width_) * static_cast<size_t>(height_) / 8;
    const uint8_t* bytes = bytes_ + static_cast<size_t>(y) * static_cast<size_t>(width_) * 4;
    // CutRow may stop with part of the row appended, so the vector goes back to its old length and
    // the row keeps a count of 0. At 8 x 8 the budget is 8: four rows of two runs fill it and a
    // fifth is dropped.
    if (!CutRow(bytes, width_, most, runs_) || runs_.size() > budget) {
        runs_.resize(from);
        return;
    }
    r.from = static_cast<uint32_t>(from);
    r.count = static_cast<uint32_t>(runs_.size() - from);
}

}  // namespace ondrel::canvas
