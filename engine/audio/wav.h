#pragma once
// WAV files: read (PCM 8/16/24/32-bit, float 32/64, any channel count,
// mixed down to mono) and write (16-bit PCM mono).
#include <cstdint>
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

// Returns nothing and sets `error` when the bytes are not a WAV we can read.
std::optional<DecodedAudio> decodeWav(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<DecodedAudio> readWavFile(const std::filesystem::path& path, std::string* error = nullptr);

// Writes 16-bit PCM mono; samples outside -1..1 are clipped.
bool writeWavFile(const std::filesystem::path& path, std::span<const float> samples, int sampleRate);

// Whole file as bytes; empty when it cannot be read.
std::vector<uint8_t> readFileBytes(const std::filesystem::path& path);

}  // namespace engine
