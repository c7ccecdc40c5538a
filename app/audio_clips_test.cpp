// Every clip the app ships leaves headroom, and what plays together never
// clips: read with the engine's own loaders from the built assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/mixer_limiter.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/wav.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAudio = fs::path(ONDREL_ASSETS_DIR) / "audio";
// -1 dBFS, and one step of a 16-bit sample for the rounding of the levelling.
constexpr float kHeadroom = engine::MixLimiter::kCeiling + 1.f / 32768;

struct Clip {
    std::string name;  // under audio/
    engine::DecodedAudio audio;
    size_t peakAt = 0;
    float peak = 0;
};

std::vector<Clip> shippedClips() {
    std::vector<Clip> clips;
    for (const auto& e : fs::recursive_directory_iterator(kAudio)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".wav" && ext != ".ogg")) continue;
        std::string error;
        auto audio = ext == ".wav" ? engine::readWavFile(e.path(), &error) : engine::readOggFile(e.path(), &error);
        EXPECT_TRUE(audio) << e.path() << ": " << error;
        if (!audio) continue;
        Clip c{fs::relative(e.path(), kAudio).string(), std::move(*audio)};
        for (size_t i = 0; i < c.audio.samples.size(); ++i)
            if (std::abs(c.audio.samples[i]) > c.peak) c.peak = std::abs(c.audio.samples[i]), c.peakAt = i;
        clips.push_back(std::move(c));
    }
    std::sort(clips.begin(), clips.end(), [](const Clip& a, const Clip& b) { return a.name < b.name; });
    return clips;
}

float dbfs(float v) { return 20 * std::log10(std::max(v, 1e-9f)); }

TEST(AudioClips, EveryShippedClipPeaksAtMinusOneDbfsAtMost) {
    const std::vector<Clip> clips = shippedClips();
    EXPECT_GE(clips.size(), 135u);  // the folder was found and read
    for (const Clip& c : clips) {
        EXPECT_LE(c.peak, kHeadroom) << c.name << " peaks at " << dbfs(c.peak) << " dBFS";
        EXPECT_EQ(c.audio.sampleRate, 22050) << c.name;
    }
}

// The three channels: music loops, the short sounds of the top folder
// (taps, chimes, praise), and the voices of the activities' folders.
enum class Channel { Music, Feedback, Voice };
Channel channelOf(const Clip& c) {
    if (c.name.find('/') != std::string::npos) return Channel::Voice;
    return c.name.rfind("musica", 0) == 0 ? Channel::Music : Channel::Feedback;
}

TEST(AudioClips, TheLoudestVoiceFeedbackAndMusicTogetherStayWithinFullScale) {
    const std::vector<Clip> clips = shippedClips();
    std::map<Channel, const Clip*> loudest;
    for (const Clip& c : clips) {
        const Clip*& l = loudest[channelOf(c)];
        if (!l || c.peak > l->peak) l = &c;
    }
    ASSERT_EQ(loudest.size(), 3u);
    // Every feedback sound over the loudest voice and the loudest music, all
    // at full volume and lined up on their peaks: the worst moment each pair
    // can make.
    for (const Clip& feedback : clips) {
        if (channelOf(feedback) != Channel::Feedback) continue;
        SCOPED_TRACE(feedback.name);
        const Clip* together[] = {loudest[Channel::Voice], &feedback, loudest[Channel::Music]};
        constexpr int kRate = 44100, kFrames = kRate / 10;
        auto peakTime = [](const Clip* c) { return static_cast<double>(c->peakAt) / c->audio.sampleRate; };
        double lead = 0.05;  // the peaks meet this far into the render
        for (const Clip* c : together) lead = std::min(lead, peakTime(c));
        std::vector<engine::MixVoice> voices;
        float sum = 0;
        for (const Clip* c : together) {
            voices.push_back({voices.size() + 1,
                              engine::AudioClip::fromSamples(c->name, c->audio.samples, c->audio.sampleRate),
                              peakTime(c) - lead, 1, 1, false});
            sum += c->peak;
        }
        ASSERT_GT(sum, 1.f);  // a plain sum would clip here
        std::vector<float> out(2 * kFrames);
        engine::MixLimiter limiter;
        engine::Mixer::mix(voices, out.data(), kFrames, 2, kRate, &limiter);
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::abs(v));
        EXPECT_LE(peak, engine::MixLimiter::kCeiling);
    }
}

}  // namespace
