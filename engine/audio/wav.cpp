/*
 * Turns WAV bytes into mono float samples and writes such samples back as 16-bit PCM. A file can
 * be decoded whole by decodeWav, or located once by readWavLayout and then read in pieces by
 * readWavFrames. Both routes walk the RIFF chunks in file order, need the format chunk ahead of
 * the data chunk, and end in mixDown, so they scale and average samples alike. The little-endian
 * helpers le and put work byte by byte and do not depend on the host's byte order.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/regular_file.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Builds the value from the highest byte down, so {0x34, 0x12} gives 0x1234. It holds at most 4
// bytes and checks no bounds: the caller makes sure that at + bytes lies within b.
uint32_t le(std::span<const uint8_t> b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// Returns false so that a bool parser can report and leave in one statement; functions returning
// an optional call it and then return nullopt themselves.
bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Everything after this relies on its checks: at least one channel and a whole number of bytes per
// sample, so the frame size mixDown and readWavLayout divide by is never zero.
bool parseFormat(std::span<const uint8_t> chunk, Format& f, std::string* error) {
    if (chunk.size() < 16) return fail(error, "format chunk too short");
    f.tag = static_cast<uint16_t>(le(chunk, 0, 2));
    f.channels = static_cast<int>(le(chunk, 2, 2));
    f.sampleRate = static_cast<int>(le(chunk, 4, 4));
    f.bits = static_cast<int>(le(chunk, 14, 2));
    // The extensible header carries the real format in its sub-format GUID.
    if (f.tag == kFormatExtensible && chunk.size() >= 26) f.tag = static_cast<uint16_t>(le(chunk, 24, 2));
    // A stated rate too large for int has turned negative by now and is refused here too.
    if (f.channels < 1 || f.sampleRate < 1) return fail(error, "bad channel count or sample rate");
    // An extensible tag whose chunk was too short to hold the sub-format is still in place here,
    // matches neither test and is refused.
    bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool flt = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
    if (!pcm && !flt) return fail(error, "unsupported sample format");
    return true;
}

// `at` is a byte offset, not a sample index. Integer samples come out in -1..1; float samples are
// passed on as stored, without clamping.
float sampleAt(std::span<const uint8_t> data, size_t at, const Format& f) {
    if (f.tag == kFormatFloat) {
        if (f.bits == 32) {
            uint32_t u = le(data, at, 4);
            float v;
            std::memcpy(&v, &u, 4);
            return v;
        }
        uint64_t u = le(data, at, 4) | (static_cast<uint64_t>(le(data, at + 4, 4)) << 32);
        double v;
        std::memcpy(&v, &u, 8);
        return static_cast<float>(v);
    }
    if (f.bits == 8) return (static_cast<int>(data[at]) - 128) / 128.f;  // 8-bit is unsigned
    const int bytes = f.bits / 8;
    // With the sign bit on top, one divisor serves 16, 24 and 32 bits: 24-bit 0x400000 becomes
    // 0x40000000, which over 2^31 is 0.5, and 16-bit 0xC000 becomes 0xC0000000, which is -0.5.
    uint32_t u = le(data, at, bytes) << (32 - f.bits);  // sign bit to the top
    return static_cast<float>(static_cast<int32_t>(u) / 2147483648.0);
}

// Averages the channels of each frame, so full-scale PCM input cannot exceed full scale. Bytes
// that do not fill a last frame are dropped: 7 bytes of 16-bit stereo, at 4 per frame, give one
// frame. The format must have passed parseFormat.
std::vector<float> mixDown(std::span<const uint8_t> data, const Format& f) {
    const size_t frameBytes = static_cast<size_t>(f.channels) * (f.bits / 8);
    const size_t frames = data.size() / frameBytes;
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < f.channels; ++c) sum += sampleAt(data, i * frameBytes + c * (f.bits / 8), f);
        out[i] = sum / f.channels;
    }
    return out;
}

// The reverse of le: the lowest byte goes out first.
void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

// Stops at the first data chunk, so later chunks are not looked at. Chunks other than format and
// data are skipped by their stated size.
std::optional<DecodedAudio> decodeWav(std::span<const uint8_t> b, std::string* error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        fail(error, "not a RIFF WAVE file");
        return std::nullopt;
    }
    Format f;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const size_t size = le(b, at + 4, 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the buffer, so this subtraction cannot wrap.
        const size_t avail = std::min(size, b.size() - body);  // streamed files may overstate it
        auto chunk = b.subspan(body, avail);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (!parseFormat(chunk, f, error)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!haveFormat) {
                fail(error, "data before format");
                return std::nullopt;
            }
            return DecodedAudio{f.sampleRate, mixDown(chunk, f)};
        }
        // Steps by the stated size, not the clamped one, so a chunk that claims to pass the end
        // also ends the loop. A 3-byte chunk at 12 has its body at 20 and the next header at 24.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    fail(error, haveFormat ? "no data chunk" : "no format chunk");
    return std::nullopt;
}

namespace {

// A stdio stream closed at the end of its scope.
struct Stream {
    // Null when opening failed; the destructor allows for that.
    std::FILE* f;
    ~Stream() {
        if (f) std::fclose(f);
    }
};

// A short read counts as failure, so on true all of `out` is filled.
bool readAt(std::FILE* f, uint64_t at, void* out, size_t bytes) {
    return std::fseek(f, static_cast<long>(at), SEEK_SET) == 0 && std::fread(out, 1, bytes, f) == bytes;
}

}  // namespace

// The same walk as decodeWav, but seeking from header to header, so memory use does not grow with
// the file.
std::optional<WavLayout> readWavLayout(const std::filesystem::path& path, std::string* error) {
    std::string why;
    const Stream in{openRegularStream(path, "rb", why)};
    if (!in.f || std::fseek(in.f, 0, SEEK_END) != 0) {
        if (error) *error = in.f ? "cannot read file" : why;
        return std::nullopt;
    }
    const uint64_t fileSize = static_cast<uint64_t>(std::ftell(in.f));
    uint8_t head[12];
    if (!readAt(in.f, 0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
        fail(error, "not a RIFF WAVE file");
        return std::nullopt;
    }
    Format f;
    bool haveFormat = false;
    for (uint64_t at = 12; at + 8 <= fileSize;) {
        uint8_t h[8];
        if (!readAt(in.f, at, h, 8)) break;
        const uint64_t size = le(h, 4, 4), body = at + 8;
        if (std::memcmp(h, "fmt ", 4) == 0) {
            // The cap keeps a huge stated size from causing a huge allocation; parseFormat looks
            // no further than byte 26. The read needs no seek, because readAt left the position at
            // the chunk's body.
            std::vector<uint8_t> chunk(static_cast<size_t>(std::min<uint64_t>(size, 64)));
            // Shrinks to what was really read, so parseFormat's length check catches a truncated
            // chunk.
            chunk.resize(std::fread(chunk.data(), 1, chunk.size(), in.f));
            if (!parseFormat(chunk, f, error)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(h, "data", 4) == 0) {
            if (!haveFormat) {
                fail(error, "data before format");
                return std::nullopt;
            }
            const uint64_t avail = std::min(size, fileSize - body);  // streamed files may overstate it
            const uint64_t frameBytes = static_cast<uint64_t>(f.channels) * (f.bits / 8);
            // The division drops a partial last frame, as mixDown does: 10 bytes of 16-bit stereo
            // count as 2 frames.
            return WavLayout{f.sampleRate, f.channels, f.bits, f.tag == kFormatFloat, body, avail / frameBytes};
        }
        at = body + size + (size & 1);
    }
    fail(error, haveFormat ? "no data chunk" : "no format chunk");
    return std::nullopt;
}

// Starting at or past the end is a success with `out` empty; a failed read returns false, also
// with `out` empty. The file's position is moved, so callers sharing a handle cannot count on it.
bool readWavFrames(std::FILE* file, const WavLayout& l, uint64_t first, size_t count, std::vector<float>& out) {
    out.clear();
    if (first >= l.frames) return true;
    // With 10000 frames, a request for 4096 from frame 8191 is cut to 1809. The check above keeps
    // the subtraction from wrapping.
    count = static_cast<size_t>(std::min<uint64_t>(count, l.frames - first));
    const size_t frameBytes = static_cast<size_t>(l.channels) * (l.bits / 8);
    std::vector<uint8_t> bytes(count * frameBytes);
    if (std::fseek(file, static_cast<long>(l.dataOffset + first * frameBytes), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return false;
    // One flag is enough to restore the tag, since parseFormat has already replaced an extensible
    // tag by the real one.
    const Format f{l.isFloat ? kFormatFloat : kFormatPcm, l.channels, l.sampleRate, l.bits};
    out = mixDown(bytes, f);
    return true;
}

std::vector<uint8_t> readFileBytes(const std::filesystem::path& path, std::string* error) {
    std::string bytes, why;
    if (!readRegularFile(path, kLargestAudioFile, bytes, why)) {
        if (error) *error = why;
        return {};
    }
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::optional<DecodedAudio> readWavFile(const std::filesystem::path& path, std::string* error) {
    auto bytes = readFileBytes(path, error);
    if (bytes.empty()) {
        // Fills in a reason only where none is set, so the one from readFileBytes is kept.
        if (error && error->empty()) *error = "cannot read file";
        return std::nullopt;
    }
    return decodeWav(bytes, error);
}

bool writeWavFile(const std::filesystem::path& path, std::span<const float> samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and size: 1000 samples make 2000 data bytes,
    // 2036 here and 2044 in the file.
    put(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, 16, 4);
    put(out, kFormatPcm, 2);
    put(out, 1, 2);  // mono
    put(out, static_cast<uint32_t>(sampleRate), 4);
    put(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
    put(out, 2, 2);                                      // bytes per frame
    put(out, 16, 2);
    putTag(out, "data");
    put(out, dataBytes, 4);
    for (float s : samples) {
        // NaN is tested first because clamp would let it through, and rounding it to an integer
        // has no defined result.
        float c = std::isnan(s) ? 0.f : std::clamp(s, -1.f, 1.f);
        // Scaling by 32767 keeps both ends within int16: 1 becomes 32767 and -1 becomes -32767.
        put(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.f))), 2);
    }
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

}  // namespace engine
