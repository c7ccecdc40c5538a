#include "engine/audio/mixer_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;

std::vector<float> sine(size_t n, float amplitude, float hz = 440) {
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = amplitude * std::sin(2 * 3.14159265f * hz * i / kRate);
    return s;
}

// Runs `in` through a fresh limiter in blocks of `block` samples.
std::vector<float> limited(std::vector<float> in, size_t block, MixLimiter& l) {
    for (size_t i = 0; i < in.size(); i += block)
        l.process(in.data() + i, static_cast<int>(std::min(block, in.size() - i)), kRate);
    return in;
}

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

TEST(MixLimiter, ASoundUnderTheCeilingComesOutUnchangedOnlyLater) {
    const std::vector<float> in = sine(kRate / 2, MixLimiter::kCeiling);
    for (size_t block : {size_t{1}, size_t{7}, size_t{1024}, in.size()}) {
        SCOPED_TRACE(block);
        MixLimiter l;
        const std::vector<float> out = limited(in, block, l);
        const size_t late = static_cast<size_t>(l.lookAhead());
        ASSERT_EQ(late, 88u);  // 2 ms
        for (size_t i = 0; i < late; ++i) ASSERT_EQ(out[i], 0.f);
        for (size_t i = late; i < in.size(); ++i) ASSERT_EQ(out[i], in[i - late]) << i;
    }
}

TEST(MixLimiter, ASumPastFullScaleIsTurnedDownSmoothlyAndComesBack) {
    // Quiet, then three sounds at full scale together for a quarter of a
    // second, then quiet again.
    std::vector<float> in = sine(2 * kRate, 0.3f);
    const std::vector<float> loud = sine(kRate / 4, 2.7f, 660);
    std::copy(loud.begin(), loud.end(), in.begin() + kRate / 4);
    MixLimiter l;
    const std::vector<float> out = limited(in, 512, l);
    const size_t late = static_cast<size_t>(l.lookAhead());

    EXPECT_LE(peak(out), MixLimiter::kCeiling);
    EXPECT_GT(peak(out), 0.8f);  // turned down to the ceiling, not far below it
    // The gain, read where the input is not near a zero crossing, moves by
    // small steps (a sample at a time, about 1/89 of the way down at most):
    // never a jump that would click.
    float last = 1, steepest = 0;
    size_t lastAt = late;
    for (size_t i = late; i < out.size(); ++i) {
        const float x = in[i - late];
        if (std::abs(x) < 0.1f) continue;
        const float gain = out[i] / x;
        steepest = std::max(steepest, std::abs(gain - last) / static_cast<float>(i - lastAt));
        last = gain;
        lastAt = i;
    }
    EXPECT_LT(steepest, 0.01f);
    // A second after the loud part the quiet sound is untouched again.
    for (size_t i = kRate * 3 / 2 + late; i < out.size(); ++i) ASSERT_NEAR(out[i], in[i - late], 1e-6f) << i;
}

TEST(MixLimiter, ANewRateStartsAfresh) {
    MixLimiter l;
    std::vector<float> loud = sine(2048, 3);
    l.process(loud.data(), 2048, kRate);
    std::vector<float> quiet = sine(2048, 0.5f);
    const std::vector<float> in = quiet;
    l.process(quiet.data(), 2048, 22050);
    EXPECT_EQ(l.lookAhead(), 44);
    for (size_t i = 44; i < in.size(); ++i) ASSERT_EQ(quiet[i], in[i - 44]) << i;
}

}  // namespace
}  // namespace engine
