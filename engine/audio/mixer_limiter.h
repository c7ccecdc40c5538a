#pragma once
// Keeps the mix within full scale without clipping it. A sample at or under
// the ceiling (-1 dBFS, where every clip the app ships peaks at most) passes
// unchanged; where voices add up past it, the gain glides down over a short
// look-ahead before the loud sample arrives and back up over a release, so
// the sum is turned down smoothly rather than cut flat. The output runs
// `lookAhead` samples behind the input.
#include <cstddef>
#include <vector>

namespace engine {

class MixLimiter {
public:
    static constexpr float kCeiling = 0.89125094f;  // -1 dBFS
    static constexpr double kLookAheadSeconds = 0.002;
    static constexpr double kReleaseSeconds = 0.08;

    // Limits `samples` (mono) in place at `rate`; the state carries over to
    // the next call, so a stream cut in blocks of any size comes out the same.
    void process(float* samples, int count, int rate);
    int lookAhead() const { return delay_.empty() ? 0 : static_cast<int>(delay_.size()) - 1; }

private:
    void reset(int rate);
    int rate_ = 0;
    double release_ = 0;          // share of the way back to full gain each sample
    std::vector<float> delay_;    // the last lookAhead + 1 inputs, a ring
    std::vector<float> need_;     // the gain each of them needs, a ring
    std::vector<double> smooth_;  // released gains, averaged over the look-ahead
    std::size_t at_ = 0;          // ring position of the newest sample
    double released_ = 1;         // the held least gain, on its way back to 1
    double sum_ = 0;              // of smooth_
};

}  // namespace engine
