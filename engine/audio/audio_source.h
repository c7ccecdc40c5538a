#pragma once
// Audio clips and sources. Playback time runs on the engine clock, so a
// headless run behaves like a real one; the mixer feeds an SDL device when
// there is one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class AudioClip {
public:
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;  // mono
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.f; }

    // Loads "audio/<name>.wav" or ".ogg" under the assets folder; a missing
    // file gives silence of `fallbackSeconds` (logged once).
    static std::shared_ptr<AudioClip> load(const std::string& name, float fallbackSeconds = 1.f);
    static std::shared_ptr<AudioClip> silence(const std::string& name, float seconds);
};

class AudioSource : public Component {
public:
    ENGINE_CLONEABLE(AudioSource)
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // clamped 0..1 when set through setVolume
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;

    void play();
    void pause();       // keeps the position
    void unPause();     // resumes the paused clip
    void stop();        // resets the position and ends one-shots too
    void playOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1);
    bool isPlaying() const;  // any sound on the source, one-shots included
    float time() const;      // seconds into the main clip
    void setTime(float t);
    void setVolume(float v);

    void awake() override;
    void onDestroy() override;
    void onDisable() override;
};

// Every sound started, for tests: clip name, volume, pitch, frame.
struct PlayedSound {
    std::string clip;
    float volume;
    float pitch;
    uint64_t frame;
    bool oneShot;
};
std::vector<PlayedSound>& playedSounds();

}  // namespace engine
