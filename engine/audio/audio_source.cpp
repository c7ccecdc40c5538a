#include "engine/audio/audio_source.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "engine/audio/mixer.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/wav.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/app.h"
#include "engine/core/kept_cache.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/storage/paths.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Ends a sound this close to its length: positions are sums of frame times.
constexpr double kEndEpsilon = 1e-6;
// The record of played sounds is for tests; a long run keeps the latest.
constexpr size_t kPlayedSoundsKept = 4096;

std::atomic<uint64_t> g_nextVoiceId{1};

size_t clipBytes(const AudioClip& c) { return c.samples.size() * sizeof(float); }

KeptCache<AudioClip>& clipCache() {
    static KeptCache<AudioClip> cache(AudioClip::kUnusedCacheBytes, clipBytes);
    return cache;
}

std::vector<AudioSource*>& liveSources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

void enroll(AudioSource* s) {
    auto& list = liveSources();
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

void withdraw(AudioSource* s) { std::erase(liveSources(), s); }

// Apps that have the audio system; an app leaves the list when its systems
// (holding the token) are destroyed with it.
constexpr std::string_view kAudioSystem = "audio";

// A clip played from its file that the audio thread could not read plays
// on silent; said here, on the frame loop's thread.
void reportUnreadStreams(const std::vector<MixVoice>& voices) {
    for (const MixVoice& v : voices)
        if (v.clip->stream && v.clip->stream->failed.exchange(false))
            Log::write("Audio clip unreadable while playing: " + v.clip->stream->file.string() + " (silent)");
}

void runAudioSystem(App& app) {
    const bool feed = Mixer::current().deviceOpen();
    std::vector<MixVoice> voices;
    for (AudioSource* s : std::vector<AudioSource*>(liveSources())) {
        if (!s->alive()) {
            withdraw(s);  // destroyed before it woke: its object may be gone
            continue;
        }
        if (&s->app() != &app) continue;
        s->followSceneTime();
        s->sync();
        if (feed) s->collectVoices(voices);
    }
    if (!feed) return;
    reportUnreadStreams(voices);
    Mixer::current().submit(std::move(voices));
}

// Adding a system while the app runs its systems is not safe, so a source
// that plays asks for it at the end of the frame.
void ensureAudioSystem(App& app) {
    if (app.isInstalled(kAudioSystem)) return;
    app.atEndOfFrame([&app] { installAudioSystem(app); });
}

void record(const std::string& clip, float volume, float pitch, uint64_t frame, bool oneShot, float scale) {
    auto& list = playedSounds();
    if (list.size() >= kPlayedSoundsKept) list.erase(list.begin(), list.begin() + kPlayedSoundsKept / 2);
    list.push_back(PlayedSound{clip, volume * scale, pitch, frame, oneShot, scale});
}

bool playable(const std::shared_ptr<AudioClip>& c) { return c && c->duration() > 0; }

// A long WAV file is played from the file: only where its samples lie is read.
std::shared_ptr<AudioClip> streamedClip(const fs::path& path, const WavLayout& layout, const std::string& name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = layout.sampleRate;
    auto s = std::make_shared<StreamedWav>();
    s->file = path;
    s->layout = layout;
    c->stream = std::move(s);
    return c;
}

std::shared_ptr<AudioClip> decodeFile(const fs::path& path, const std::string& name, std::string& error) {
    if (path.extension() != ".ogg") {
        const std::optional<WavLayout> layout = readWavLayout(path, &error);
        if (!layout) return nullptr;
        if (layout->frames * sizeof(float) > AudioClip::kStreamFromBytes) return streamedClip(path, *layout, name);
    }
    std::optional<DecodedAudio> d = path.extension() == ".ogg" ? readOggFile(path, &error) : readWavFile(path, &error);
    if (!d) return nullptr;
    return AudioClip::fromSamples(name, std::move(d->samples), d->sampleRate);
}

std::string seconds(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}

}  // namespace

// ---- clips ----------------------------------------------------------------

size_t AudioClip::frameCount() const { return stream ? static_cast<size_t>(stream->layout.frames) : samples.size(); }

std::shared_ptr<AudioClip> AudioClip::fromSamples(const std::string& name, std::vector<float> samples, int sampleRate) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->sampleRate = sampleRate;
    c->samples = std::move(samples);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::silence(const std::string& name, float seconds) {
    const int rate = 22050;
    const size_t n = seconds > 0 ? static_cast<size_t>(std::lround(static_cast<double>(seconds) * rate)) : 0;
    return fromSamples(name, std::vector<float>(n, 0.f), rate);
}

std::shared_ptr<AudioClip> AudioClip::loadFile(const fs::path& path, const std::string& name) {
    std::string error;
    auto c = decodeFile(path, name, error);
    if (!c) Log::write("Audio clip unreadable: " + path.string() + " (" + error + ")");
    return c;
}

// "name" looks for audio/name.wav, then audio/name.ogg; a name that already
// ends in one of these is taken as it is.
std::shared_ptr<AudioClip> AudioClip::load(const std::string& name, float fallbackSeconds) {
    const fs::path root = Paths::current().assets;
    const std::string key = root.string() + "\n" + name;
    auto& cache = clipCache();
    if (auto found = cache.find(key)) return *found;

    fs::path given = root / "audio" / name;
    const bool hasExt = given.extension() == ".wav" || given.extension() == ".ogg";
    const std::string clipName = hasExt ? fs::path(name).replace_extension().string() : name;
    std::vector<fs::path> candidates;
    if (hasExt)
        candidates = {given};
    else
        candidates = {fs::path(given.string() + ".wav"), fs::path(given.string() + ".ogg")};

    std::shared_ptr<AudioClip> clip;
    std::error_code ec;
    // Anything at the name is opened, and what is no regular file (a FIFO, a
    // device, a folder) refused with its line, without waiting on it.
    bool there = false;
    for (const auto& p : candidates) {
        if (!fs::exists(fs::symlink_status(p, ec))) continue;
        clip = loadFile(p, clipName);  // an unreadable one says so in its line
        there = true;
        break;
    }
    if (!clip) {
        if (!there)
            Log::write("Audio clip not found: audio/" + name + " (playing " + seconds(fallbackSeconds) +
                       " s of silence)");
        clip = silence(clipName, fallbackSeconds);
    }
    cache.put(key, clip);
    return clip;
}

namespace {

// A path that stays inside the folder it is taken from.
bool insideFolder(const fs::path& p) {
    if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::loadResource(const std::string& resourcePath) {
    const fs::path relative(resourcePath);
    if (!insideFolder(relative)) {
        Log::write("Audio resource path refused: \"" + resourcePath + "\"");
        return nullptr;
    }
    const fs::path root = Paths::current().assets;
    const std::string key = root.string() + "\nresource\n" + resourcePath;
    auto& cache = clipCache();
    if (auto found = cache.find(key); found && *found) return *found;
    std::error_code ec;
    for (const char* ext : {".ogg", ".wav"}) {
        const fs::path file = root / "audio" / (resourcePath + ext);
        if (!fs::exists(fs::symlink_status(file, ec))) continue;
        auto clip = loadFile(file, relative.filename().string());
        if (clip) cache.put(key, clip);
        return clip;
    }
    Log::write("Audio resource not found: audio/" + resourcePath + " (.ogg or .wav)");
    return nullptr;
}

void AudioClip::clearCache() { clipCache().clear(); }

size_t AudioClip::unusedCacheBytes() { return clipCache().unusedBytes(); }

// ---- sources ----------------------------------------------------------------

AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), volume(o.volume), pitch(o.pitch), loop(o.loop), playOnAwake(o.playOnAwake) {}

AudioSource::~AudioSource() { withdraw(this); }

// The source's own clock: the app's, but for the frames it was held.
double AudioSource::now() const { return app().time().unscaledTime - heldFor_; }

// Unwrapped: past the length for a loop, or for a sound that has ended. A
// sound started within a frame that then turned out held has not begun.
double AudioSource::positionNow(const Voice& v) const {
    return v.position + std::max(0.0, now() - v.since) * std::max(0.f, pitch);
}

void AudioSource::followSceneTime() {
    const App& a = app();
    held_ = a.held(object()) || (held_ && a.frozen(*this));
    if (held_) heldFor_ += a.time().unscaledDeltaTime;
}

bool AudioSource::mainAudible() const {
    if (!main_ || paused_ || main_->clip != clip) return false;
    return loop || positionNow(*main_) + kEndEpsilon < main_->clip->duration();
}

void AudioSource::play() {
    if (!playable(clip) || !isActiveAndEnabled()) return;
    if (main_ && paused_ && main_->clip == clip) {
        main_->since = now();
    } else {
        main_ = Voice{clip, 0, now(), 1, g_nextVoiceId++};
    }
    paused_ = false;
    enroll(this);
    record(clip->name, volume, pitch, app().time().frameCount, false, 1);
    ensureAudioSystem(app());
}

void AudioSource::pause() {
    sync();
    if (main_) paused_ = true;
}

void AudioSource::unPause() {
    sync();
    if (!main_ || !paused_) return;
    main_->since = now();
    paused_ = false;
}

// Ends everything on the source: the main clip (back to 0) and every
// one-shot still sounding.
void AudioSource::stop() {
    main_.reset();
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!playable(c) || !isActiveAndEnabled()) return;
    const float scale = std::max(0.f, volumeScale);
    oneShots_.push_back(Voice{c, 0, now(), scale, g_nextVoiceId++});
    enroll(this);
    record(c->name, volume, pitch, app().time().frameCount, true, scale);
    ensureAudioSystem(app());
}

bool AudioSource::isPlaying() const {
    if (mainAudible()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [this](const Voice& v) { return positionNow(v) + kEndEpsilon < v.clip->duration(); });
}

float AudioSource::time() const {
    if (!main_ || main_->clip != clip) return 0;
    const double len = main_->clip->duration();
    if (paused_) return static_cast<float>(main_->position);
    double p = positionNow(*main_);
    if (loop) return static_cast<float>(std::fmod(p, len));
    return p + kEndEpsilon < len ? static_cast<float>(p) : 0.f;
}

std::vector<double> AudioSource::positions() const {
    std::vector<double> out;
    if (main_ && main_->clip == clip) out.push_back(paused_ ? main_->position : positionNow(*main_));
    for (const Voice& v : oneShots_) out.push_back(positionNow(v));
    return out;
}

void AudioSource::setTime(float t) {
    sync();
    if (!main_) return;
    main_->position = std::clamp(static_cast<double>(t), 0.0, main_->clip->duration());
    main_->since = now();
}

void AudioSource::setVolume(float v) { volume = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

void AudioSource::sync() {
    const double t = now();
    if (main_ && main_->clip != clip) {
        main_.reset();  // another clip was set: the old one ends
        paused_ = false;
    }
    if (main_ && !paused_) {
        const double len = main_->clip->duration();
        double p = positionNow(*main_);
        if (loop)
            p = std::fmod(p, len);
        else if (p + kEndEpsilon >= len)
            main_.reset();
        if (main_) {
            main_->position = p;
            main_->since = t;
        }
    }
    std::erase_if(oneShots_, [&](Voice& v) {
        v.position = positionNow(v);
        v.since = t;
        return v.position + kEndEpsilon >= v.clip->duration();
    });
}

void AudioSource::collectVoices(std::vector<MixVoice>& out) const {
    if (held_) return;
    const float vol = std::clamp(volume, 0.f, 1.f);
    if (mainAudible()) out.push_back(MixVoice{main_->id, main_->clip, main_->position, vol, pitch, loop, false});
    for (const auto& v : oneShots_)
        out.push_back(MixVoice{v.id, v.clip, v.position, vol * v.volumeScale, pitch, false, false});
}

void AudioSource::awake() { enroll(this); }

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

// Deactivating the object (or disabling the source) silences it.
void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    stop();
    withdraw(this);
}

// ---- the record and the system ---------------------------------------------

std::vector<PlayedSound>& playedSounds() {
    static std::vector<PlayedSound> list;
    return list;
}

void clearPlayedSounds() { playedSounds().clear(); }

void installAudioSystem(App& app) {
    if (!app.markInstalled(kAudioSystem)) return;
    app.addSystem(Phase::EndOfFrame, [](App& a) { runAudioSystem(a); });
}

}  // namespace engine
