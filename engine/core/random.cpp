/*
 * Supplies seeded or scripted random numbers and hands out generators from a shared registry. With
 * a global seed set, a per-class generator's seed depends on that seed and the class name, a fresh
 * one's on that seed and a running counter; otherwise the clock and the counter go in. Draws come
 * from the engine or from the script, whose values are clamped into the range asked for.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine {
namespace {

uint64_t splitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// For a fixed a, different b give different results, as each step of splitMix can be undone; so
// two counter values under one global seed never give the same seed.
uint64_t combine(uint64_t a, uint64_t b) { return splitMix(a ^ splitMix(b)); }

// FNV-1a: stable across builds, unlike std::hash.
uint64_t hashName(std::string_view name) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (char c : name) {
        // Where char is signed, a byte above 127 would otherwise widen to a negative value and
        // change the hash.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

uint64_t clockTicks() {
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

struct Registry {
    std::mutex mutex;
    std::optional<uint64_t> globalSeed;
    std::atomic<uint64_t> counter{0};
    std::map<std::string, std::unique_ptr<Random>, std::less<>> perClass;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Caller holds the registry mutex.
uint64_t classSeed(Registry& r, std::string_view name) {
    const uint64_t base = r.globalSeed ? *r.globalSeed : combine(clockTicks(), r.counter++);
    return combine(base, hashName(name));
}

}  // namespace

Random::Random(uint64_t seed) : engine_(seed) {}

Random Random::scripted(std::vector<int> ints, std::vector<float> floats) {
    Random r;
    r.scripted_ = true;
    r.ints_ = std::move(ints);
    r.floats_ = std::move(floats);
    return r;
}

// The threshold is 2^64 mod span, through unsigned wrap. For span 6 it is 4: values 0 to 3 are
// drawn again, and the count of those left divides evenly by 6.
uint64_t Random::below(uint64_t span) {
    // Rejects the few values that would make the modulo uneven.
    const uint64_t threshold = (0 - span) % span;
    uint64_t x = engine_();
    while (x < threshold) x = engine_();
    return x % span;
}

int Random::nextScriptedInt(int lo, int hi) {
    ++draws_;
    if (ints_.empty()) return lo;
    const int v = ints_[nextInt_];
    nextInt_ = (nextInt_ + 1) % ints_.size();
    return std::clamp(v, lo, hi);
}

int Random::rangeInclusive(int lo, int hi) {
    if (hi < lo) return lo;
    if (scripted_) return nextScriptedInt(lo, hi);
    ++draws_;
    // Widened first, since INT_MIN to INT_MAX spans 2^32 values, too many for int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(below(span)));
}

int Random::uniformInt(int lo, int hiExclusive) {
    // Tested first so that hiExclusive - 1 below cannot overflow.
    if (hiExclusive <= lo) return lo;
    return rangeInclusive(lo, hiExclusive - 1);
}

float Random::uniformFloat(float a, float b) {
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    ++draws_;
    if (scripted_) {
        if (floats_.empty()) return a;
        const float v = floats_[nextFloat_];
        nextFloat_ = (nextFloat_ + 1) % floats_.size();
        return std::clamp(v, low, high);
    }
    // 24 random bits spread over [0, 1] with both ends reachable.
    const float unit = static_cast<float>(engine_() >> 40) / 16777215.0f;
    // Rounding may carry the sum just past an end; the clamp brings it back.
    return std::clamp(a + (b - a) * unit, low, high);
}

void Random::setGlobalSeed(std::optional<uint64_t> seed) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.globalSeed = seed;
    r.counter = 0;
    // Assigned in place, so references from forClass stay valid. The counter is reset before this
    // loop because clock-based seeds draw on it again.
    for (auto& [name, gen] : r.perClass) *gen = Random(classSeed(r, name));
}

std::optional<uint64_t> Random::globalSeed() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.globalSeed;
}

Random& Random::forClass(std::string_view className) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.perClass.find(className);
    if (it == r.perClass.end()) {
        auto gen = std::make_unique<Random>(classSeed(r, className));
        it = r.perClass.emplace(std::string(className), std::move(gen)).first;
    }
    return *it->second;
}

Random Random::fresh() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const uint64_t n = r.counter++;
    return Random(r.globalSeed ? combine(*r.globalSeed, n) : combine(clockTicks(), n));
}

}  // namespace engine
