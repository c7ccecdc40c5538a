#pragma once
// Random numbers for the screens, behind one service so that runs can be made
// repeatable. Generators are seeded from a high-resolution clock, or, once a
// global seed is set (`--seed N`, tests), from that seed, which makes every
// generator and shuffle deterministic.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed);

    // A generator for tests that hands out `ints` (and `floats`) in order,
    // starting over at the end. Each value is clamped into the range asked
    // for; an empty script gives the range's lower end.
    static Random scripted(std::vector<int> ints, std::vector<float> floats = {});

    // Uniform in [lo, hiExclusive); lo, without drawing, when the range is empty.
    int uniformInt(int lo, int hiExclusive);
    // Uniform in [lo, hi]; lo, without drawing, when hi < lo.
    int rangeInclusive(int lo, int hi);
    // Uniform in [a, b], both ends included.
    float uniformFloat(float a, float b);
    // How many numbers this generator has handed out.
    int draws() const { return draws_; }

    // Seeds every generator from `seed` from now on (nothing: from the clock
    // again). Existing per-class generators are reseeded and the per-call
    // counter starts again, so what follows this call repeats exactly.
    static void setGlobalSeed(std::optional<uint64_t> seed);
    static std::optional<uint64_t> globalSeed();

    // The generator of one class, created on first use and kept for the run.
    static Random& forClass(std::string_view className);
    // A new generator on every call; two calls in the same clock tick differ.
    static Random fresh();

private:
    Random() = default;
    uint64_t below(uint64_t span);  // uniform in [0, span), span > 0
    int nextScriptedInt(int lo, int hi);

    std::mt19937_64 engine_;
    bool scripted_ = false;
    std::vector<int> ints_;
    std::vector<float> floats_;
    std::size_t nextInt_ = 0;
    std::size_t nextFloat_ = 0;
    int draws_ = 0;
};

// Fisher-Yates: while n > 1, draws r in [0, n), lowers n by one and swaps the
// entries at r and n.
template <class List>
void fisherYates(List& list, Random& gen) {
    auto first = std::begin(list);
    int n = static_cast<int>(std::size(list));
    while (n > 1) {
        const int r = gen.uniformInt(0, n);
        --n;
        std::iter_swap(first + r, first + n);
    }
}

// Fisher-Yates with a new generator made for this call.
template <class List>
void fisherYates(List& list) {
    Random gen = Random::fresh();
    fisherYates(list, gen);
}

// count + 1 random pair swaps: each draws j, then k, in [0, count) and swaps
// the entries at k and j. An empty list draws nothing.
template <class List>
void pairSwapShuffle(List& list, Random& gen) {
    auto first = std::begin(list);
    const int count = static_cast<int>(std::size(list));
    if (count == 0) return;
    for (int i = 0; i < count + 1; ++i) {
        const int j = gen.uniformInt(0, count);
        const int k = gen.uniformInt(0, count);
        std::iter_swap(first + k, first + j);
    }
}

}  // namespace engine
