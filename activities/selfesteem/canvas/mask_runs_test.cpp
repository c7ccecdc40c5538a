#include "activities/selfesteem/canvas/mask_runs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ondrel::canvas {
namespace {

const Rgba kClear{0, 0, 0, 0}, kInk{0, 0, 0, 255}, kRed{255, 0, 0, 255};

uint32_t WordOf(Rgba c) {
    uint32_t w;
    const uint8_t b[4] = {c.r, c.g, c.b, c.a};
    std::memcpy(&w, b, 4);
    return w;
}

// One row a string: ' ' clear, '#' ink, 'r' red.
std::shared_ptr<const Bytes> Outline(const std::vector<std::string>& rows) {
    Bytes out;
    for (const auto& row : rows)
        for (char ch : row) {
            const Rgba c = ch == '#' ? kInk : ch == 'r' ? kRed : kClear;
            out.insert(out.end(), {c.r, c.g, c.b, c.a});
        }
    return std::make_shared<const Bytes>(std::move(out));
}

std::vector<std::vector<int>> Cuts(MaskRuns& runs, int h) {
    std::vector<std::vector<int>> out;
    for (int y = 0; y < h; ++y) {
        std::vector<int> row;
        for (const ColourRun& r : runs.row(y)) row.insert(row.end(), {r.x0, r.x1});
        out.push_back(row);
    }
    return out;
}

TEST(MaskRuns, RowsAreCutWhereTheColourChangesAndShortRunsAreLeftToPixels) {
    // 16 wide: at most four runs a row are kept.
    const auto outline = Outline({"                ",  // one run
                                  "    ####    rr  ",  // five: read pixel by pixel
                                  "      ######  ##",  // four, the last at the edge
                                  "#      #########"});
    MaskRuns runs;
    runs.follow(outline, 16, 4);
    const std::vector<std::vector<int>> want = {{0, 16}, {}, {0, 6, 6, 12, 12, 14, 14, 16}, {0, 1, 1, 7, 7, 16}};
    EXPECT_EQ(Cuts(runs, 4), want);
    ASSERT_EQ(runs.row(2).size(), 4u);
    EXPECT_EQ(runs.row(2)[1].word, WordOf(kInk));
    EXPECT_EQ(runs.row(2)[2].word, WordOf(kClear));
    EXPECT_EQ(runs.kept(), 8u);
}

TEST(MaskRuns, KeptRunsStayWithinAnEighthOfThePixels) {
    // 8 x 8: at most eight runs in all, at most two a row.
    const auto outline = Outline(std::vector<std::string>(8, "####    "));
    MaskRuns runs;
    runs.follow(outline, 8, 8);
    for (int y = 0; y < 8; ++y) EXPECT_EQ(runs.row(y).size(), y < 4 ? 2u : 0u) << "row " << y;
    EXPECT_EQ(runs.kept(), 8u);
}

TEST(MaskRuns, AnotherOutlineOrSizeIsCutAfresh) {
    const auto first = Outline({"####    ", "        "});
    MaskRuns runs;
    EXPECT_TRUE(runs.follow(first, 8, 2));
    EXPECT_EQ(runs.row(0).size(), 2u);
    EXPECT_FALSE(runs.follow(first, 8, 2));  // the same: its runs stay
    EXPECT_EQ(runs.kept(), 2u);
    const auto second = Outline({"        ", "####    "});
    EXPECT_TRUE(runs.follow(second, 8, 2));
    EXPECT_EQ(runs.kept(), 0u);
    EXPECT_EQ(runs.row(0).size(), 1u);
    runs.follow(first, 8, 2);
    EXPECT_EQ(runs.row(0).size(), 2u);
    EXPECT_TRUE(runs.follow(first, 4, 4));  // the same bytes read as another size
    EXPECT_EQ(runs.kept(), 0u);
    const std::vector<std::vector<int>> want = {{0, 4}, {0, 4}, {}, {}};  // two runs kept at most
    EXPECT_EQ(Cuts(runs, 4), want);
}

// Cut ahead, every row keeps the runs it keeps when cut as the searches
// first read it, within the same budget.
TEST(MaskRuns, RowsCutAheadAreTheRowsCutAsRead) {
    struct Case {
        std::vector<std::string> rows;
        int width;
    };
    const Case cases[] = {{{"                ", "    ####    rr  ", "      ######  ##", "#      #########"}, 16},
                          {std::vector<std::string>(8, "####    "), 8}};
    for (const Case& c : cases) {
        const auto outline = Outline(c.rows);
        const int h = static_cast<int>(c.rows.size());
        MaskRuns asRead, ahead;
        asRead.follow(outline, c.width, h);
        ahead.follow(outline, c.width, h);
        EXPECT_FALSE(ahead.allCut());
        ahead.cutAll();
        EXPECT_TRUE(ahead.allCut());
        const auto want = Cuts(asRead, h);
        EXPECT_EQ(ahead.kept(), asRead.kept());
        EXPECT_EQ(Cuts(ahead, h), want);
        EXPECT_TRUE(ahead.follow(Outline({std::string(static_cast<size_t>(c.width), ' ')}), c.width, 1));
        EXPECT_FALSE(ahead.allCut());  // another outline: cut afresh
    }
}

}  // namespace
}  // namespace ondrel::canvas
