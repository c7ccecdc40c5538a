#include "engine/audio/ogg_reader.h"

// The header alone is not enough: the library must be linked too, which the
// build says with ONDREL_HAVE_VORBISFILE.
#if defined(ONDREL_HAVE_VORBISFILE) && __has_include(<vorbis/vorbisfile.h>)
#define ONDREL_OGG 1
#include <vorbis/vorbisfile.h>
#endif

#include "engine/core/regular_file.h"

namespace engine {

#ifdef ONDREL_OGG

namespace {
struct OggFile {
    OggVorbis_File vf{};
    bool open = false;
    ~OggFile() {
        if (open) ov_clear(&vf);
    }
};
}  // namespace

bool oggSupported() { return true; }

std::optional<DecodedAudio> readOggFile(const std::filesystem::path& path, std::string* error) {
    OggFile f;
    std::string why;
    std::FILE* file = openRegularStream(path, "rb", why);
    if (!file) {
        if (error) *error = why;
        return std::nullopt;
    }
    // Once opened, the stream belongs to the decoder; before, to the caller.
    if (ov_open(file, &f.vf, nullptr, 0) != 0) {
        std::fclose(file);
        if (error) *error = "not a readable Ogg Vorbis file";
        return std::nullopt;
    }
    f.open = true;
    const vorbis_info* info = ov_info(&f.vf, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        if (error) *error = "bad Ogg Vorbis stream";
        return std::nullopt;
    }
    DecodedAudio out;
    out.sampleRate = static_cast<int>(info->rate);
    const int channels = info->channels;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&f.vf, &pcm, 4096, &section);
        if (n == OV_HOLE) continue;  // a gap in the stream: skip it
        if (n < 0) {
            if (error) *error = "corrupt Ogg Vorbis data";
            return std::nullopt;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += pcm[c][i];
            out.samples.push_back(sum / channels);
        }
    }
    return out;
}

#else

bool oggSupported() { return false; }

std::optional<DecodedAudio> readOggFile(const std::filesystem::path&, std::string* error) {
    if (error) *error = "built without Ogg Vorbis support";
    return std::nullopt;
}

#endif

}  // namespace engine
