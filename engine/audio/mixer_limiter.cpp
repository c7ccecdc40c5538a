#include "engine/audio/mixer_limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

// Why the output never passes the ceiling: the gain applied to a sample is
// the average, over the look-ahead, of gains each no larger than the least
// gain any sample in its window needs, and every one of those windows holds
// the sample going out.
void MixLimiter::reset(int rate) {
    rate_ = rate;
    const size_t n = static_cast<size_t>(std::max(1L, std::lround(rate * kLookAheadSeconds))) + 1;
    delay_.assign(n, 0.f);
    need_.assign(n, 1.f);
    smooth_.assign(n, 1.0);
    at_ = 0;
    released_ = 1;
    sum_ = static_cast<double>(n);
    release_ = 1 - std::exp(-1.0 / (rate * kReleaseSeconds));
}

void MixLimiter::process(float* samples, int count, int rate) {
    if (rate <= 0) return;
    if (rate != rate_) reset(rate);
    const size_t n = delay_.size();
    for (int i = 0; i < count; ++i) {
        const float x = samples[i];
        at_ = (at_ + 1) % n;
        delay_[at_] = x;
        const float level = std::abs(x);
        need_[at_] = level > kCeiling ? kCeiling / level : 1.f;
        const double held = *std::min_element(need_.begin(), need_.end());
        released_ = held < released_ ? held : released_ + (held - released_) * release_;
        if (held == 1 && released_ > 1 - 1e-4) released_ = 1;  // back to untouched, not just near it
        sum_ += released_ - smooth_[at_];
        smooth_[at_] = released_;
        if (at_ == 0) sum_ = std::accumulate(smooth_.begin(), smooth_.end(), 0.0);  // no drift over hours
        const float gain = static_cast<float>(std::min(1.0, sum_ / static_cast<double>(n)));
        // Guards the last rounding of the running sum.
        samples[i] = std::clamp(delay_[(at_ + 1) % n] * gain, -kCeiling, kCeiling);
    }
}

}  // namespace engine
