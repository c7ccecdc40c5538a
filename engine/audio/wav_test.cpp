/*
 * Checks the WAV reader and writer against each other and against files built by hand in memory.
 * wavBytes assembles the headers independently of writeWavFile, so a mistake shared by writer and
 * reader would not hide in the format cases. The tests cover a round trip through disk, the
 * scaling and mix-down of several sample formats, and the reasons given for bad input.
 */
#include "engine/audio/wav.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

// A WAV file in memory: format tag, channels, bits and raw sample bytes.
std::vector<uint8_t> wavBytes(uint16_t tag, uint16_t channels, uint16_t bits, int rate,
                              const std::vector<uint8_t>& data, bool extensible = false) {
    std::vector<uint8_t> b;
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag4 = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
    };
    tag4("RIFF");
    // The RIFF size can stay zero because decodeWav does not read it.
    put(0, 4);
    tag4("WAVE");
    if (extensible) {  // and an odd-sized chunk before it, with its pad byte
        tag4("LIST");
        // States 3 bytes while 4 follow: a reader that forgot the padding would look for the next
        // header one byte early and miss the format chunk.
        put(3, 4);
        for (uint8_t c : {'a', 'b', 'c', '\0'}) b.push_back(c);
    }
    tag4("fmt ");
    // The extensible body is the basic 16 bytes, 2 for the extension size and the 22 it announces,
    // 40 in all.
    put(extensible ? 40 : 16, 4);
    put(extensible ? 0xFFFE : tag, 2);
    put(channels, 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    if (extensible) {
        put(22, 2);    // extension size
        put(bits, 2);  // valid bits
        put(0, 4);     // channel mask
        put(tag, 2);   // the sub-format GUID starts with the real tag
        b.insert(b.end(), 14, 0);
    }
    tag4("data");
    put(static_cast<uint32_t>(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Copies the floats as the host stores them, which matches the file's byte order on a
// little-endian machine.
std::vector<uint8_t> floatBytes(std::initializer_list<float> v) {
    std::vector<uint8_t> out(v.size() * 4);
    std::memcpy(out.data(), std::data(v), out.size());
    return out;
}

TEST(WavTest, WrittenFileReadsBack) {
    // The process id keeps test runs going on at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("ondrel-wav-" + std::to_string(::getpid()) + ".wav");
    std::vector<float> s(1000);
    for (size_t i = 0; i < s.size(); ++i) s[i] = std::sin(i * 0.05f) * 0.8f;
    // The sine stays within 0.8, so this is the one sample that gets clipped.
    s[0] = 1.5f;  // clipped to 1 on writing
    ASSERT_TRUE(writeWavFile(path, s, 22050));
    auto d = readWavFile(path);
    // Removed before the checks, so a failed one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->sampleRate, 22050);
    ASSERT_EQ(d->samples.size(), s.size());
    // Written as 32767 and read back over 32768, full scale returns as about 0.99997.
    EXPECT_NEAR(d->samples[0], 1.f, 1e-4);
    // Rounding costs up to half a step and the 32767 to 32768 mismatch up to 0.8 of one at this
    // amplitude, so two steps are enough. Sample 0 is left out because it was clipped.
    for (size_t i = 1; i < s.size(); ++i) ASSERT_NEAR(d->samples[i], s[i], 2.f / 32768);  // 16-bit steps
}

TEST(WavTest, SampleFormatsMixDownToMono) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<float> expected;
    };
    // In the first case 255 and 255 each decode to 127/128, about 0.99, while 0 and 128 decode to
    // -1 and 0, whose mean is -0.5. In the last, the bytes 0x00, 0x20 are 8192, and over 32768
    // that is 0.25.
    const Case cases[] = {
        {"8-bit unsigned stereo", wavBytes(1, 2, 8, 8000, {255, 255, 0, 128}), {0.99f, -0.5f}},
        {"16-bit mono", wavBytes(1, 1, 16, 22050, {0x00, 0x40, 0x00, 0xC0}), {0.5f, -0.5f}},
        {"24-bit mono", wavBytes(1, 1, 24, 44100, {0x00, 0x00, 0x40}), {0.5f}},
        {"float stereo", wavBytes(3, 2, 32, 44100, floatBytes({0.5f, 0.25f})), {0.375f}},
        {"extensible 16-bit after a padded chunk", wavBytes(1, 1, 16, 22050, {0x00, 0x20}, true), {0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = decodeWav(c.file);
        ASSERT_TRUE(d);
        // Also catches channels being taken for frames: the stereo cases expect half as many
        // samples as they hold values.
        ASSERT_EQ(d->samples.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(d->samples[i], c.expected[i], 0.01f);
    }
}

TEST(WavTest, BadFilesGiveAReason) {
    std::string error;
    // Four bytes are fewer than the 12 of the RIFF header, so this fails before any chunk is read.
    EXPECT_FALSE(decodeWav(std::vector<uint8_t>{'n', 'o', 'p', 'e'}, &error));
    EXPECT_FALSE(error.empty());
    // The headers are well formed here, so the refusal comes from parseFormat's test of tag and
    // bits.
    EXPECT_FALSE(decodeWav(wavBytes(2, 1, 4, 22050, {1, 2}), &error));  // ADPCM
    EXPECT_EQ(error, "unsupported sample format");
    EXPECT_FALSE(readWavFile("/nonexistent/x.wav", &error));
}

}  // namespace
}  // namespace engine
