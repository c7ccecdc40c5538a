#include "engine/audio/mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav_stream.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Beyond this the rendering thread takes the frame loop's position over its
// own (a seek or a restart); below it, it keeps its own to stay smooth.
constexpr double kResyncSeconds = 0.2;

double clipSeconds(const AudioClip& c) { return c.duration(); }

// The samples of a clip played from its file, read as the voice goes.
struct StreamedSamples {
    WavStream& stream;
    size_t size() const { return static_cast<size_t>(stream.frames()); }
    float operator[](size_t k) const { return stream.at(k); }
};

// How far apart two positions are; for a loop, the shorter way round.
double drift(const MixVoice& a, double b) {
    double d = std::abs(a.position - b);
    const double len = clipSeconds(*a.clip);
    if (a.loop && len > 0) {
        d = std::fmod(d, len);
        d = std::min(d, len - d);
    }
    return d;
}

// Sample of the clip at a fractional index; past the end it wraps for a
// loop and is silent otherwise.
template <class Samples>
float sampleAt(const Samples& s, double index, bool loop) {
    const size_t n = s.size();
    size_t i = static_cast<size_t>(index);
    float frac = static_cast<float>(index - static_cast<double>(i));
    auto at = [&](size_t k) -> float {
        if (k < n) return s[k];
        return loop ? s[k % n] : 0.f;
    };
    const float a = at(i), b = at(i + 1);
    return a + (b - a) * frac;
}

template <class Samples>
void mixFrom(const Samples& samples, MixVoice& v, float* mono, int frames, int rate) {
    const AudioClip& c = *v.clip;
    const size_t n = samples.size();
    if (v.finished || n == 0 || c.sampleRate <= 0) return;
    const double step = static_cast<double>(c.sampleRate) / rate * std::max(0.f, v.pitch);
    double index = v.position * c.sampleRate;
    const float gain = std::clamp(v.volume, 0.f, 1.f);
    for (int f = 0; f < frames; ++f) {
        if (index >= static_cast<double>(n)) {
            if (!v.loop) {
                v.finished = true;
                break;
            }
            index = std::fmod(index, static_cast<double>(n));
        }
        mono[f] += sampleAt(samples, index, v.loop) * gain;
        index += step;
    }
    v.position = index / c.sampleRate;
}

void mixVoice(MixVoice& v, float* mono, int frames, int rate) {
    if (!v.clip->stream) return mixFrom(v.clip->samples, v, mono, frames, rate);
    if (!v.reader) v.reader = std::make_shared<WavStream>(v.clip->stream);
    mixFrom(StreamedSamples{*v.reader}, v, mono, frames, rate);
}

void audioCallback(void* user, Uint8* stream, int len) {
    auto* mixer = static_cast<Mixer*>(user);
    const int channels = mixer->deviceChannels();
    const int frames = len / static_cast<int>(sizeof(float)) / channels;
    mixer->render(reinterpret_cast<float*>(stream), frames, channels, mixer->deviceRate());
}

void silentAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceAlsaMessages() {
    // The library SDL loads too, if it uses ALSA: one copy, one handler. It
    // stays loaded for the process.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&silentAlsa);
}

Mixer& Mixer::current() {
    // Never destroyed: the audio thread may still be running at exit.
    static Mixer* m = new Mixer();
    return *m;
}

bool Mixer::openDevice() {
    if (device_ != 0) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        Log::write("Audio: no output device (SDL audio not initialised); sounds run silently");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (dev == 0) {
        Log::write(std::string("Audio: no output device (") + SDL_GetError() + "); sounds run silently");
        return false;
    }
    rate_ = have.freq;
    channels_ = std::max<int>(1, have.channels);
    device_ = dev;
    SDL_PauseAudioDevice(dev, 0);
    return true;
}

void Mixer::closeDevice() {
    if (device_ == 0) return;
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_CloseAudioDevice(device_);  // SDL_Quit closes it too
    device_ = 0;
    active_.clear();  // the callback has stopped: this thread owns it now
}

void Mixer::lockRendering() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void Mixer::unlockRendering() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void Mixer::submit(std::vector<MixVoice> voices) {
    std::lock_guard lock(mutex_);
    pending_.swap(voices);
    hasPending_ = true;
    // `voices` (the old snapshot) is freed after the lock is released.
}

void Mixer::takeSnapshot() {
    std::vector<MixVoice> incoming;
    {
        std::lock_guard lock(mutex_);
        if (!hasPending_) return;
        incoming.swap(pending_);
        hasPending_ = false;
    }
    for (auto& v : incoming) {
        auto it = std::find_if(active_.begin(), active_.end(), [&](const MixVoice& a) { return a.id == v.id; });
        if (it == active_.end() || it->clip != v.clip) continue;
        v.reader = std::move(it->reader);  // the file stays open and read where it was
        // Keep the rendering thread's own playhead unless the frame loop moved it.
        if (drift(*it, v.position) < kResyncSeconds) {
            v.position = it->position;
            v.finished = it->finished;
        }
    }
    active_.swap(incoming);
}

void Mixer::render(float* out, int frames, int channels, int rate) {
    takeSnapshot();
    mix(active_, out, frames, channels, rate, &limiter_);
}

void Mixer::mix(std::vector<MixVoice>& voices, float* out, int frames, int channels, int rate, MixLimiter* limiter) {
    if (frames <= 0 || channels <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.f);
    const bool silent = rate <= 0 ||
                        std::none_of(voices.begin(), voices.end(), [](const MixVoice& v) { return v.clip != nullptr; });
    if (silent && !limiter) return;  // nothing to add up
    std::vector<float> mono(static_cast<size_t>(frames), 0.f);
    for (auto& v : voices)
        if (v.clip && rate > 0) mixVoice(v, mono.data(), frames, rate);
    // Silence goes through the limiter too: it plays out what it holds.
    if (limiter) limiter->process(mono.data(), frames, rate);
    for (int f = 0; f < frames; ++f) {
        float s = std::clamp(mono[f], -1.f, 1.f);
        for (int c = 0; c < channels; ++c) out[static_cast<size_t>(f) * channels + c] = s;
    }
}

}  // namespace engine
