#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every test starts and ends with clock seeding, so none leaks its seed.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::setGlobalSeed(std::nullopt); }
    void TearDown() override { Random::setGlobalSeed(std::nullopt); }
};

std::vector<int> drawInts(Random& gen, int n, int lo, int hiExclusive) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(gen.uniformInt(lo, hiExclusive));
    return out;
}

std::vector<int> iota(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST_F(RandomTest, RangesStayInBoundsAndReachBothEnds) {
    Random gen(7);
    std::array<int, 5> seenInt{};
    std::array<int, 3> seenInclusive{};
    for (int i = 0; i < 2000; ++i) {
        const int a = gen.uniformInt(10, 15);
        ASSERT_GE(a, 10);
        ASSERT_LT(a, 15);
        ++seenInt[static_cast<std::size_t>(a - 10)];
        const int b = gen.rangeInclusive(-1, 1);
        ASSERT_GE(b, -1);
        ASSERT_LE(b, 1);
        ++seenInclusive[static_cast<std::size_t>(b + 1)];
        const float f = gen.uniformFloat(0.25f, 0.75f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.75f);
    }
    for (int c : seenInt) EXPECT_GT(c, 0);
    for (int c : seenInclusive) EXPECT_GT(c, 0);
}

TEST_F(RandomTest, EmptyRangesGiveTheLowerEndWithoutDrawing) {
    Random gen(1);
    EXPECT_EQ(gen.uniformInt(3, 3), 3);
    EXPECT_EQ(gen.uniformInt(3, 0), 3);
    EXPECT_EQ(gen.rangeInclusive(5, 4), 5);
    EXPECT_EQ(gen.rangeInclusive(5, 5), 5);
    EXPECT_EQ(gen.draws(), 1);                              // only the one-value inclusive range draws
    const int wide = gen.rangeInclusive(INT_MIN, INT_MAX);  // span of 2^32 must not overflow
    (void)wide;
    EXPECT_EQ(gen.draws(), 2);
}

TEST_F(RandomTest, GlobalSeedMakesFreshAndPerClassGeneratorsRepeat) {
    Random::setGlobalSeed(42);
    Random a1 = Random::fresh();
    Random a2 = Random::fresh();
    const std::vector<int> first = drawInts(a1, 20, 0, 1000);
    const std::vector<int> second = drawInts(a2, 20, 0, 1000);
    const std::vector<int> perClass = drawInts(Random::forClass("RandomTestSeeded"), 20, 0, 1000);
    EXPECT_NE(first, second);  // successive fresh generators differ

    Random::setGlobalSeed(42);
    Random b1 = Random::fresh();
    Random b2 = Random::fresh();
    EXPECT_EQ(drawInts(b1, 20, 0, 1000), first);
    EXPECT_EQ(drawInts(b2, 20, 0, 1000), second);
    EXPECT_EQ(drawInts(Random::forClass("RandomTestSeeded"), 20, 0, 1000), perClass);

    Random::setGlobalSeed(43);
    Random c1 = Random::fresh();
    EXPECT_NE(drawInts(c1, 20, 0, 1000), first);
}

TEST_F(RandomTest, ClockSeededFreshGeneratorsDifferWithinOneTick) {
    Random a = Random::fresh();
    Random b = Random::fresh();
    EXPECT_NE(drawInts(a, 20, 0, 1000000), drawInts(b, 20, 0, 1000000));
}

TEST_F(RandomTest, ForClassKeepsOneGeneratorPerName) {
    Random& a = Random::forClass("RandomTestA");
    EXPECT_EQ(&Random::forClass("RandomTestA"), &a);
    EXPECT_NE(&Random::forClass("RandomTestB"), &a);

    Random::setGlobalSeed(5);  // reseeded in place: the reference stays valid
    const std::vector<int> fromA = drawInts(a, 10, 0, 1000);
    EXPECT_NE(drawInts(Random::forClass("RandomTestB"), 10, 0, 1000), fromA);
}

TEST_F(RandomTest, ScriptedGeneratorReplaysAndClamps) {
    Random gen = Random::scripted({2, 9, -4}, {0.5f, 3.0f});
    EXPECT_EQ(gen.uniformInt(0, 5), 2);
    EXPECT_EQ(gen.uniformInt(0, 5), 4);      // 9 clamped to the top
    EXPECT_EQ(gen.rangeInclusive(0, 5), 0);  // -4 clamped to the bottom
    EXPECT_EQ(gen.uniformInt(0, 5), 2);      // starts over
    EXPECT_FLOAT_EQ(gen.uniformFloat(0.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(gen.uniformFloat(0.0f, 1.0f), 1.0f);
    EXPECT_EQ(gen.draws(), 6);
}

// Draws j then k for each of count + 1 rounds and swaps the entries at k and j.
TEST_F(RandomTest, PairSwapDrawsJThenKCountPlusOneTimes) {
    // Rounds (j, k): (0, 1) (1, 2) (2, 2) (3, 0) (1, 3), for a four-element list.
    Random gen = Random::scripted({0, 1, 1, 2, 2, 2, 3, 0, 1, 3, 99});
    std::vector<std::string> list = {"a", "b", "c", "d"};
    pairSwapShuffle(list, gen);
    // a b c d -> b a c d -> b c a d -> (same) -> d c a b -> d b a c
    EXPECT_EQ(list, (std::vector<std::string>{"d", "b", "a", "c"}));
    EXPECT_EQ(gen.draws(), 2 * (4 + 1));
}

TEST_F(RandomTest, FisherYatesSwapsDrawWithLastUnshuffled) {
    // n = 4: r = 1 swaps 1 and 3; n = 3: r = 0 swaps 0 and 2; n = 2: r = 1 swaps 1 and 1.
    Random gen = Random::scripted({1, 0, 1});
    std::vector<char> list = {'a', 'b', 'c', 'd'};
    fisherYates(list, gen);
    // a b c d -> a d c b -> c d a b
    EXPECT_EQ(list, (std::vector<char>{'c', 'd', 'a', 'b'}));
    EXPECT_EQ(gen.draws(), 3);
}

TEST_F(RandomTest, ShufflesKeepTheElementsAndRepeatUnderASeed) {
    auto run = [](auto shuffle) {
        std::vector<int> list = iota(30);
        shuffle(list);
        return list;
    };
    auto pairSwap = [](std::vector<int>& list) {
        Random::setGlobalSeed(11);
        pairSwapShuffle(list, Random::forClass("RandomTestShuffle"));
    };
    auto fy = [](std::vector<int>& list) {
        Random::setGlobalSeed(11);
        fisherYates(list);
    };
    for (const auto& shuffled : {run(pairSwap), run(fy)}) {
        std::vector<int> sorted = shuffled;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, iota(30));
        EXPECT_NE(shuffled, iota(30));
    }
    EXPECT_EQ(run(pairSwap), run(pairSwap));
    EXPECT_EQ(run(fy), run(fy));
}

TEST_F(RandomTest, ShortListsAreSafe) {
    Random gen = Random::scripted({0});
    std::vector<int> empty;
    pairSwapShuffle(empty, gen);
    fisherYates(empty, gen);
    fisherYates(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(gen.draws(), 0);

    std::vector<int> one = {7};
    pairSwapShuffle(one, gen);
    EXPECT_EQ(gen.draws(), 4);  // two rounds of j and k, all 0
    fisherYates(one, gen);
    EXPECT_EQ(gen.draws(), 4);
    EXPECT_EQ(one, std::vector<int>{7});

    std::array<int, 3> fixed = {1, 2, 3};  // any random-access range
    fisherYates(fixed);
    std::sort(fixed.begin(), fixed.end());
    EXPECT_EQ(fixed, (std::array<int, 3>{1, 2, 3}));
}

}  // namespace
}  // namespace engine
