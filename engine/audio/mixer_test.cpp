/*
 * Checks the mixer at two levels. The first tests call the static mix on voice lists of their own,
 * so nothing carries over between them and the sum is merely clamped. Later ones go through the
 * process-wide Mixer::current(), where submit hands over a snapshot and render picks it up; its
 * voices and limiter state outlive a test, so those tests finish with an empty snapshot and one
 * more render. The last test lets SDL's audio thread do the rendering while an App steps frames.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// At the default rate 441 Hz gives exactly 50 samples a cycle. No sample falls right on the crest,
// so the highest reaches about 0.998 of the amplitude, which is why peaks are compared with a
// tolerance.
std::shared_ptr<AudioClip> tone(float seconds, float amplitude = 1.f, int rate = 22050) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2 * 3.14159265f * 441.f * i / rate);
    return AudioClip::fromSamples("tono", std::move(s), rate);
}

float peak(const std::vector<float>& out) {
    float p = 0;
    for (float v : out) p = std::max(p, std::abs(v));
    return p;
}

TEST(MixerTest, AToneAtHalfVolumePeaksAtHalfOnEveryChannel) {
    for (int rate : {22050, 44100}) {
        SCOPED_TRACE(rate);
        std::vector<MixVoice> voices{{1, tone(0.5f), 0, 0.5f, 1, false}};
        // A tenth of a second at either rate. At 44100 the 22050 Hz clip advances half a sample
        // per frame, so 4410 frames use 2205 samples and the position still ends at 0.1.
        const int frames = rate / 10;
        std::vector<float> out(2 * frames);
        Mixer::mix(voices, out.data(), frames, 2, rate);
        EXPECT_NEAR(peak(out), 0.5f, 0.005f);
        for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i], out[i + 1]);
        EXPECT_NEAR(voices[0].position, 0.1, 1e-6);
    }
}

TEST(MixerTest, VoicesAddUpAndTheSumIsClamped) {
    auto clip = tone(0.2f);
    std::vector<MixVoice> two{{1, clip, 0, 0.25f, 1, false}, {2, clip, 0, 0.25f, 1, false}};
    std::vector<float> out(2205);
    Mixer::mix(two, out.data(), 2205, 1, 22050);
    EXPECT_NEAR(peak(out), 0.5f, 0.005f);

    // Both voices are in phase and would crest near 1.996; the clamp makes the peak exactly 1.
    std::vector<MixVoice> loud{{1, clip, 0, 1, 1, false}, {2, clip, 0, 1, 1, false}};
    Mixer::mix(loud, out.data(), 2205, 1, 22050);
    EXPECT_FLOAT_EQ(peak(out), 1.f);
}

TEST(MixerTest, PitchTwoUsesTheClipUpInHalfTheTime) {
    std::vector<MixVoice> voices{{1, tone(0.2f), 0, 1, 2, false}};
    std::vector<float> out(22050 / 5);  // 0.2 s of output
    Mixer::mix(voices, out.data(), static_cast<int>(out.size()), 1, 22050);
    // At pitch 2 the 4410 samples are used up after 2205 frames. mixFrom then marks the voice
    // finished and leaves the rest of the buffer at zero.
    const size_t half = out.size() / 2;
    EXPECT_GT(peak(std::vector<float>(out.begin(), out.begin() + half - 10)), 0.9f);
    EXPECT_EQ(peak(std::vector<float>(out.begin() + half + 1, out.end())), 0.f);
    EXPECT_TRUE(voices[0].finished);
}

TEST(MixerTest, ALoopWrapsAround) {
    // Starts halfway through a 2205-sample clip and renders 4410 frames, exactly two laps, so the
    // position must come back to 0.05.
    std::vector<MixVoice> voices{{1, tone(0.1f), 0.05, 1, 1, true}};
    std::vector<float> out(22050 / 5);
    Mixer::mix(voices, out.data(), static_cast<int>(out.size()), 1, 22050);
    EXPECT_GT(peak(std::vector<float>(out.end() - 200, out.end())), 0.5f);
    EXPECT_NEAR(voices[0].position, 0.05, 1e-4);
    EXPECT_FALSE(voices[0].finished);
}

TEST(MixerTest, RenderKeepsItsOwnPlayheadAcrossSnapshots) {
    Mixer& m = Mixer::current();
    auto clip = tone(1.f, 0.5f);
    std::vector<float> out(2205);
    m.submit({{7, clip, 0, 1, 1, false}});
    m.render(out.data(), 2205, 1, 22050);  // now 0.1 s in
    std::vector<float> fresh(2205);
    std::vector<MixVoice> atTenth{{7, clip, 0.1, 1, 1, false}};
    Mixer::mix(atTenth, fresh.data(), 2205, 1, 22050);

    // The drift is 0.01 s, under kResyncSeconds, so the voice with id 7 goes on from 0.1. Taking
    // 0.09 instead would shift the wave and miss the reference.
    m.submit({{7, clip, 0.09, 1, 1, false}});  // the frame loop is a little behind
    m.render(out.data(), 2205, 1, 22050);
    // What the device plays runs the limiter's look-ahead behind the mix.
    const size_t late = 44;
    for (size_t i = late; i < out.size(); i += 100) ASSERT_NEAR(out[i], fresh[i - late], 1e-5);

    m.submit({});  // the sound ended: the limiter plays out its last moment
    m.render(out.data(), 2205, 1, 22050);
    EXPECT_EQ(peak(std::vector<float>(out.begin() + late, out.end())), 0.f);
}

TEST(MixerTest, WhatTheDevicePlaysStaysUnderFullScaleWhereTheVoicesAddUpPastIt) {
    // Three sounds at full volume, each at full scale: a plain sum would be
    // cut flat at 1 for most of each cycle.
    Mixer& m = Mixer::current();
    auto clip = tone(1.f);
    m.submit({{1, clip, 0, 1, 1, false}, {2, clip, 0, 1, 1, false}, {3, clip, 0, 1, 1, false}});
    std::vector<float> out(2 * 4410);
    for (int block = 0; block < 5; ++block) {
        m.render(out.data(), 4410, 2, 44100);
        EXPECT_LE(peak(out), MixLimiter::kCeiling);
        EXPECT_EQ(std::count_if(out.begin(), out.end(), [](float v) { return std::abs(v) >= 1.f; }), 0);
    }
    // The last block must also sit close to the ceiling: over-reducing the gain would pass the
    // upper bounds above.
    EXPECT_GT(peak(out), 0.85f);
    m.submit({});
    m.render(out.data(), 4410, 2, 44100);
}

TEST(MixerTest, OpensTheDummyDeviceWhenSdlAudioIsUp) {
    Mixer& m = Mixer::current();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        EXPECT_FALSE(m.openDevice());
    }
    // Must be set before SDL audio starts, which is when the driver is chosen. The dummy driver
    // needs no sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // From here until closeDevice the callback renders on its own thread, so the test must not
    // call render itself.
    ASSERT_TRUE(m.openDevice());
    EXPECT_TRUE(m.deviceRate() == 22050 || m.deviceRate() == 44100);
    {
        // The frame loop feeds the device while its thread renders.
        App app;
        auto& s = app.createObject("Musica").addComponent<AudioSource>();
        s.clip = tone(0.2f);
        s.loop = true;
        s.play();
        for (int i = 0; i < 5; ++i) {
            app.stepFrames(1);
            // Gives the audio thread time to run: a 1024-frame block lasts about 23 ms at 44100
            // Hz.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    {
        // A track played from a file gone since it was loaded: the device
        // thread plays it silent, and the frame loop says so once.
        const auto file = std::filesystem::temp_directory_path() /
                          ("ondrel-pista-" + std::to_string(::getpid()) + ".wav");
        ASSERT_TRUE(writeWavFile(file, std::vector<float>(AudioClip::kStreamFromBytes, 0.25f), 22050));
        auto track = AudioClip::loadFile(file, "pista");
        // Removed after loading but before playing: mixVoice makes the reader only when the voice
        // is first rendered.
        std::filesystem::remove(file);
        ASSERT_TRUE(track && track->stream);
        LogCapture log;
        App app;
        auto& s = app.createObject("Musica").addComponent<AudioSource>();
        s.clip = track;
        s.loop = true;
        s.play();
        // The failure arises on the device thread at no fixed frame, so this polls, for 100 steps
        // at most.
        for (int i = 0; i < 100 && !log.contains("unreadable while playing"); ++i) {
            app.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Extra frames with the track still looping, so that a repeated message would show in the
        // count.
        app.stepFrames(3);
        EXPECT_EQ(log.count("unreadable while playing"), 1);
    }
    // Comes before SDL audio shuts down, while the device can still be closed by its id.
    m.closeDevice();
    EXPECT_FALSE(m.deviceOpen());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace engine
