#pragma once
// Audio clips and sources. Playback time runs on the engine clock, so a
// headless run behaves like a real one; the mixer feeds an SDL device when
// there is one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class App;
struct MixVoice;
struct StreamedWav;

// A sound: mono samples at a rate, or a long WAV file played from the file.
// Not changed once it plays (the audio thread reads it).
class AudioClip {
public:
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;                 // mono; empty for a clip played from its file
    std::shared_ptr<const StreamedWav> stream;  // the file, for such a clip
    size_t frameCount() const;
    float length() const { return static_cast<float>(duration()); }
    double duration() const { return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0; }
    // A WAV file whose samples would take more than this is played from the
    // file (music, long narration) rather than read whole.
    static constexpr size_t kStreamFromBytes = 256u << 10;

    // Loads "audio/<name>.wav" or ".ogg" under the assets folder; a missing
    // file gives silence of `fallbackSeconds` (logged once).
    static std::shared_ptr<AudioClip> load(const std::string& name, float fallbackSeconds = 1.f);
    // A clip by resource path under "audio/" of the assets folder, as scenes
    // name their sounds ("Sonidos/HablaContigo/Mujer/SoyUnica"): the .ogg
    // file, else the .wav; named after the path's last part. An empty or
    // absolute path, one with a ".." part, or no file gives no clip and one
    // log line. Loaded clips are kept, as by load.
    static std::shared_ptr<AudioClip> loadResource(const std::string& resourcePath);
    static std::shared_ptr<AudioClip> silence(const std::string& name, float seconds);
    // A WAV or Ogg file anywhere; nothing (and a log line) when unreadable.
    static std::shared_ptr<AudioClip> loadFile(const std::filesystem::path& path, const std::string& name);
    static std::shared_ptr<AudioClip> fromSamples(const std::string& name, std::vector<float> samples,
                                                  int sampleRate = 22050);
    // Forgets the clips loaded by name (tests, or after the assets change).
    static void clearCache();
    // Loaded clips are kept while a source holds them; those nothing holds,
    // up to this many bytes of samples (the least recently asked for go).
    static constexpr size_t kUnusedCacheBytes = 4u << 20;
    static size_t unusedCacheBytes();
};

// Plays one main clip (play/pause/stop) and any number of overlapping
// one-shots. Positions follow the app's unscaled clock, advanced by pitch,
// except while the scene's time is held for the source's object
// (App::sceneTime): then every sound of it stands where it is, silent, and
// goes on from there once released. A sound held when its scene is left
// stays silent to the end.
class AudioSource : public Component {
public:
    ENGINE_CLONEABLE(AudioSource)
    AudioSource() = default;
    // Copies take the settings, not what is playing.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;  // setting another clip ends the main clip
    float volume = 1;                 // clamped 0..1 when set through setVolume
    float pitch = 1;                  // playback rate; below 0 counts as 0
    bool loop = false;
    bool playOnAwake = false;  // plays whenever the source becomes enabled

    // Starts `clip` from 0. When the source is paused on that same clip it
    // goes on from the paused position instead. A missing or empty clip, or
    // a source on an inactive object, plays nothing.
    void play();
    void pause();    // keeps the position; one-shots play on
    void unPause();  // resumes the paused clip
    void stop();     // resets the position and ends one-shots too
    void playOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1);
    bool isPlaying() const;  // any sound on the source, one-shots included
    float time() const;      // seconds into the main clip
    void setTime(float t);
    void setVolume(float v);
    bool isPaused() const { return main_.has_value() && paused_; }
    // Seconds into each sound of the source now, the main clip first
    // (checks that the sounds stand or move).
    std::vector<double> positions() const;

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void onDisable() override;

    // Folds the time passed into the positions and drops ended sounds
    // (the audio system calls it every frame, after followSceneTime).
    void sync();
    // Takes this frame's state of the scene's time: held, the frame's time
    // does not count for the source's sounds.
    void followSceneTime();
    bool held() const { return held_; }
    // The sounds playing now, for the mixer.
    void collectVoices(std::vector<MixVoice>& out) const;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // seconds into the clip at `since`
        double since = 0;     // unscaled engine time of `position`
        float volumeScale = 1;
        uint64_t id = 0;
    };
    double now() const;
    double positionNow(const Voice& v) const;
    bool mainAudible() const;
    std::optional<Voice> main_;
    bool paused_ = false;
    bool held_ = false;
    double heldFor_ = 0;  // unscaled seconds the source's clock stood still
    std::vector<Voice> oneShots_;
};

// Every sound started, for tests: clip name, volume, pitch, frame. `volume`
// is the level it starts at (source volume times the one-shot's scale).
struct PlayedSound {
    std::string clip;
    float volume;
    float pitch;
    uint64_t frame;
    bool oneShot;
    float volumeScale = 1;
};
std::vector<PlayedSound>& playedSounds();
void clearPlayedSounds();

// Registers, once per app, the end-of-frame system that moves the sources
// on and feeds the mixer. Sources install it themselves when they first
// play; call it at start-up to have it in place from the first frame.
void installAudioSystem(App& app);

}  // namespace engine
