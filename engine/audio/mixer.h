#pragma once
// Sums the playing voices into the output: each at its volume, pitch by
// linear resampling. What the device plays goes through the limiter, so
// voices that add up past full scale are turned down rather than clipped;
// without one the sum is clamped to -1..1. The frame loop hands over a
// snapshot of the voices once per frame (submit); the SDL audio callback
// renders from its own copy, so the main thread only ever waits for a swap.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/mixer_limiter.h"

namespace engine {

class AudioClip;
class WavStream;

struct MixVoice {
    uint64_t id = 0;  // the same sound keeps its id from frame to frame
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // seconds into the clip
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool finished = false;  // a non-looping voice that ran out
    // Reads a clip played from its file; made and kept by the thread that
    // renders the voice.
    std::shared_ptr<WavStream> reader = nullptr;
};

// ALSA writes runs of lines of its own to stderr (no sound card, a broken
// configuration), where openDevice says in one line what SDL found. Silences
// them for the process; called before SDL's audio starts.
void silenceAlsaMessages();

class Mixer {
public:
    static Mixer& current();

    // Opens the default SDL output (float samples, mono or stereo, 44100 or
    // 22050 Hz, whichever the device takes) and starts the callback. Returns
    // false, with a log line, when SDL audio is not initialised (headless
    // runs) or no device opens.
    bool openDevice();
    void closeDevice();
    bool deviceOpen() const { return device_ != 0; }
    int deviceRate() const { return rate_; }
    int deviceChannels() const { return channels_; }
    // Keeps the audio thread out of the callback (and so out of the
    // mixer's lock and the allocator) until unlocked: a fork's child has no
    // audio thread, nor any lock it held.
    void lockRendering();
    void unlockRendering();

    // Main thread: the sounds playing now, with their positions on the
    // engine clock.
    void submit(std::vector<MixVoice> voices);

    // Audio thread (and tests): takes the latest snapshot, then renders
    // `frames` frames of `channels` interleaved samples at `rate`, limited.
    void render(float* out, int frames, int channels, int rate);

    // Pure mixing: renders into `out` and moves each voice's position on;
    // through `limiter` when given, else clamped.
    static void mix(std::vector<MixVoice>& voices, float* out, int frames, int channels, int rate,
                    MixLimiter* limiter = nullptr);

private:
    Mixer() = default;
    void takeSnapshot();

    std::mutex mutex_;  // guards pending_ and hasPending_ only
    std::vector<MixVoice> pending_;
    bool hasPending_ = false;
    std::vector<MixVoice> active_;  // owned by the rendering thread
    MixLimiter limiter_;            // owned by the rendering thread
    uint32_t device_ = 0;
    int rate_ = 0;
    int channels_ = 0;
};

}  // namespace engine
