#pragma once
// An outline's rows as runs of one colour, for the searches over the
// outline: a test that passes or fails on a whole run is made once per run,
// not once per pixel. A row is cut into runs when a search first reads it
// and kept while the outline is the same one. A row of many short runs
// (a photograph, a gradient) is left to be read pixel by pixel, and so is
// every row once the kept runs reach an eighth of the pixels.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "activities/selfesteem/canvas/rgba.h"

namespace ondrel::canvas {

// Pixels [x0, x1) of a row, all of colour `word` (the RGBA bytes as read
// from memory).
struct ColourRun {
    int x0, x1;
    uint32_t word;
};

class MaskRuns {
public:
    // The runs of this outline (width x height RGBA, row after row); those
    // of another outline or size are forgotten. The outline's bytes must not
    // change while it is followed, and rows are read only while it lives.
    // True when the runs kept were forgotten (another outline or size).
    bool follow(const std::shared_ptr<const Bytes>& outline, int width, int height);
    // Row y's runs, left to right, good until the next call; empty when the
    // row is read pixel by pixel. Only for the outline followed (y in range).
    std::span<const ColourRun> row(int y);
    // The runs kept, over all rows.
    size_t kept() const { return runs_.size(); }
    // Every row cut now, ahead of the searches; whether they all are.
    void cutAll();
    bool allCut() const { return !rows_.empty() && uncut_ == 0; }

private:
    struct Row {
        uint32_t from = 0, count = 0;
        bool cut = false;  // looked at: its runs are kept, or none (read pixel by pixel)
    };
    void cut(int y);

    std::weak_ptr<const Bytes> outline_;
    const uint8_t* bytes_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Row> rows_;
    std::vector<ColourRun> runs_;
    size_t uncut_ = 0;  // rows not looked at yet
};

}  // namespace ondrel::canvas
