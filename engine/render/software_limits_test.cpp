#include "engine/render/software_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace engine::software_limits {
namespace {

struct TriangleCase {
    const char* name;
    Corner a, b, c;
    int pictureSide;
    bool fits;
};

// The bounds of SDL's int arithmetic, on each side of them.
TEST(SoftwareLimits, TrianglesFitWithinSdlsIntArithmetic) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const TriangleCase cases[] = {
        {"plain, the largest frame's half", {0, 0}, {8192, 0}, {0, 8192}, 0, true},
        {"plain, a pixel wider", {0, 0}, {8193, 0}, {0, 10}, 0, false},
        {"plain, truncated to the largest frame", {0.9f, 0}, {8192.9f, 0}, {0, 1}, 0, true},
        {"plain, small but far off", {-2e7f, 0}, {-2e7f + 10, 0}, {-2e7f, 10}, 0, false},
        {"plain, a corner not a number", {nan, 0}, {10, 0}, {0, 10}, 0, false},
        // The pie's slice at 3840x2160: 4 * 714,610 * side against 2^31 - 1.
        {"the pie's slice on its picture of 796", {1505, 1321}, {2103, 724}, {2103, 1919}, 796, false},
        {"the same slice on a picture of 751", {1505, 1321}, {2103, 724}, {2103, 1919}, 751, true},
        {"the same slice on a picture of 752", {1505, 1321}, {2103, 724}, {2103, 1919}, 752, false},
        {"the largest frame's half on a picture of 7", {0, 0}, {8192, 0}, {0, 8192}, 7, true},
        {"the largest frame's half on a picture of 8", {0, 0}, {8192, 0}, {0, 8192}, 8, false},
        {"a sliver the frame long on a large picture", {0, 0}, {8192, 1}, {0, 2}, 16384, true},
    };
    for (const TriangleCase& t : cases) EXPECT_EQ(fits(t.a, t.b, t.c, t.pictureSide), t.fits) << t.name;
}

// A triangle that fills a tile fits; one a pixel larger no longer does.
TEST(SoftwareLimits, ATileHoldsTheLargestTriangleThatFits) {
    for (int side : {1, 64, 796, 8192, 65536}) {
        const float t = static_cast<float>(tileSide(side));
        EXPECT_TRUE(fits({0, 0}, {t, 0}, {0, t}, side)) << side;
        EXPECT_FALSE(fits({0, 0}, {t + 1, 0}, {0, t + 1}, side)) << side;
    }
    EXPECT_EQ(tileSide(0), kMaxTriangleSide);
}

// Texture coordinates as an affine function of the position.
Corner mapped(float x, float y) { return {x, y, 0.25f + x / 40000, 0.5f - y / 60000}; }

double area(const std::vector<Corner>& tris) {
    double sum = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Corner &a = tris[i], &b = tris[i + 1], &c = tris[i + 2];
        sum += std::fabs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x)) / 2;
    }
    return sum;
}

// Cut to a region, the pieces fit, cover the triangle's part in it once,
// keep its texture where it was, and cross the tiles' edges at the same
// corners along the edge two triangles share.
TEST(SoftwareLimits, ACutDrawCoversItsPartOfTheRegionOnceWithPiecesThatFit) {
    const SDL_Rect region{0, 0, 3000, 2000};
    const int side = 8192;  // tiles of 255
    // A quad reaching far past the region, as two triangles either side of
    // y = 0.6 x + 100.
    const std::vector<Corner> quad{mapped(-1e6f, -599900), mapped(-1e6f, 1e6f), mapped(1e6f, 600100),
                                   mapped(1e6f, -1e6f)};
    const std::vector<Corner> first = cut(quad, {0, 1, 2}, region, side), second = cut(quad, {0, 2, 3}, region, side);
    EXPECT_NEAR(area(first) + area(second), 3000.0 * 2000, 1);
    std::set<std::pair<float, float>> onDiagonal[2];
    for (int half = 0; half < 2; ++half) {
        const auto& pieces = half == 0 ? first : second;
        ASSERT_EQ(pieces.size() % 3, 0u);
        for (size_t i = 0; i < pieces.size(); i += 3) EXPECT_TRUE(fits(pieces[i], pieces[i + 1], pieces[i + 2], side));
        for (const Corner& c : pieces) {
            EXPECT_TRUE(c.x >= 0 && c.x <= 3000 && c.y >= 0 && c.y <= 2000) << c.x << "," << c.y;
            const Corner want = mapped(c.x, c.y);
            EXPECT_NEAR(c.u, want.u, 1e-4) << c.x << "," << c.y;
            EXPECT_NEAR(c.v, want.v, 1e-4) << c.x << "," << c.y;
            const bool tileCorner = std::fmod(c.x, 255.f) == 0 && std::fmod(c.y, 255.f) == 0;
            if (std::fabs(c.y - (0.6f * c.x + 100)) < 0.2f && !tileCorner) onDiagonal[half].insert({c.x, c.y});
        }
    }
    EXPECT_GT(onDiagonal[0].size(), 8u);
    EXPECT_EQ(onDiagonal[0], onDiagonal[1]);

    const std::vector<Corner> inside{mapped(0, 0), mapped(3000, 0), mapped(0, 2000)};
    EXPECT_NEAR(area(cut(inside, {0, 1, 2}, region, side)), 3000.0 * 2000 / 2, 1);
    EXPECT_TRUE(cut(inside, {0, 1, 2}, {5000, 0, 100, 100}, side).empty());
}

struct CopyCase {
    const char* name;
    Copy copy;
    bool fits;
};

// A copy SDL scales whole into a temporary surface (its destination leaves
// the target) fits only while that surface does.
TEST(SoftwareLimits, ScaledCopiesLeavingTheTargetFitWhileTheirTemporaryDoes) {
    const CopyCase cases[] = {
        {"unscaled, far larger than the target", {{0, 0, 20000, 20000}, {-5000, -5000, 20000, 20000}}, true},
        {"scaled, within the target", {{0, 0, 10, 10}, {0, 0, 1000, 1000}}, true},
        {"scaled, leaving, the largest frame", {{0, 0, 10, 10}, {-1, 0, 8192, 8192}}, true},
        {"scaled, leaving, past the largest frame", {{0, 0, 10, 10}, {-1, 0, 8193, 8192}}, false},
        {"scaled, leaving, past 65535 wide", {{0, 0, 10, 10}, {-1, 0, 65536, 4}}, false},
        {"far off", {{0, 0, 10, 10}, {-3e7f, 0, 10, 10}}, false},
    };
    for (const CopyCase& c : cases) EXPECT_EQ(fits(c.copy, 1000, 1000), c.fits) << c.name;
}

std::string shown(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

// A crop keeps whole source pixels that reach the region, at the scale of
// the whole copy.
TEST(SoftwareLimits, ACropKeepsTheSourcePixelsThatReachTheRegion) {
    const auto stretched = crop({{0, 0, 100, 10}, {-100000, 0, 200000, 20}}, {0, 0, 8192, 20});
    ASSERT_TRUE(stretched);
    EXPECT_EQ(shown(stretched->src), shown({50, 0, 5, 10}));
    EXPECT_FLOAT_EQ(stretched->dst.x, 0);
    EXPECT_FLOAT_EQ(stretched->dst.w, 10000);
    EXPECT_FLOAT_EQ(stretched->dst.h, 20);
    EXPECT_TRUE(fits(*stretched, 8192, 20));

    const auto offset = crop({{10, 20, 100, 100}, {-49, -50, 200, 200}}, {0, 0, 100, 100});
    ASSERT_TRUE(offset);
    EXPECT_EQ(shown(offset->src), shown({34, 45, 51, 50}));
    EXPECT_FLOAT_EQ(offset->dst.x, -1);
    EXPECT_FLOAT_EQ(offset->dst.w, 102);

    EXPECT_FALSE(crop({{0, 0, 10, 10}, {-500, 0, 400, 10}}, {0, 0, 100, 100}));
}

TEST(SoftwareLimits, TurnedCopiesFitWhileTheirTurnedSurfaceDoes) {
    EXPECT_TRUE(turnedFits({0, 0, 1000, 100}, 45));
    EXPECT_TRUE(turnedFits({0, 0, 30000, 120}, 90));
    EXPECT_FALSE(turnedFits({0, 0, 40000, 120}, 90));  // past 16.16 fixed point
    EXPECT_FALSE(turnedFits({0, 0, 9000, 9000}, 45));  // a turned surface past the largest frame
    EXPECT_FALSE(turnedFits({3e7f, 0, 100, 100}, 30));
}

}  // namespace
}  // namespace engine::software_limits
