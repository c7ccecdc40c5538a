#pragma once
// A long WAV file played from the file: a clip holds where its samples
// lie, and each voice playing it reads them a block at a time on the audio
// thread, so a track of music costs a block of memory, not its length.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/wav.h"

namespace engine {

struct StreamedWav {
    std::filesystem::path file;
    WavLayout layout;
    // Set by a voice that could not read the file (the frame loop logs it).
    mutable std::atomic<bool> failed{false};
};

class WavStream {
public:
    static constexpr size_t kBlockFrames = 4096;

    explicit WavStream(std::shared_ptr<const StreamedWav> source) : source_(std::move(source)) {}
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    uint64_t frames() const { return source_->layout.frames; }
    // The mono sample of a frame; 0 past the end or when the file cannot be read.
    float at(uint64_t frame);

private:
    void fill(uint64_t from);

    std::shared_ptr<const StreamedWav> source_;
    std::FILE* file_ = nullptr;
    bool broken_ = false;
    uint64_t start_ = 0;  // the frame block_ begins at
    std::vector<float> block_;
};

}  // namespace engine
