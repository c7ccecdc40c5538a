#pragma once
// WAV files: read (PCM 8/16/24/32-bit, float 32/64, any channel count,
// mixed down to mono) and write (16-bit PCM mono).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: mono samples in -1..1 at a sample rate.
struct DecodedAudio {
    int sampleRate = 0;
    std::vector<float> samples;
};

// Where a WAV file's samples lie, for reading them a piece at a time.
struct WavLayout {
    int sampleRate = 0;
    int channels = 0;
    int bits = 0;
    bool isFloat = false;
    uint64_t dataOffset = 0;  // bytes from the start of the file
    uint64_t frames = 0;      // those the file holds (a header may state more)
};

// Returns nothing and sets `error` when the bytes are not a WAV we can read.
std::optional<DecodedAudio> decodeWav(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<DecodedAudio> readWavFile(const std::filesystem::path& path, std::string* error = nullptr);

// The layout from the file's chunk headers, reading no samples.
std::optional<WavLayout> readWavLayout(const std::filesystem::path& path, std::string* error = nullptr);
// Frames [first, first + count) of an open file, mixed down to mono (fewer
// past the end); false when they cannot be read.
bool readWavFrames(std::FILE* file, const WavLayout& layout, uint64_t first, size_t count, std::vector<float>& out);

// Writes 16-bit PCM mono; samples outside -1..1 are clipped.
bool writeWavFile(const std::filesystem::path& path, std::span<const float> samples, int sampleRate);

// The largest sound file read whole.
inline constexpr size_t kLargestAudioFile = size_t{256} << 20;

// Whole regular file as bytes; empty when it cannot be read, `error` then
// saying why (a FIFO or a device is refused without waiting on it).
std::vector<uint8_t> readFileBytes(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
