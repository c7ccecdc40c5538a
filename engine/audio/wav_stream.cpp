#include "engine/audio/wav_stream.h"

#include "engine/core/regular_file.h"

namespace engine {

WavStream::~WavStream() {
    if (file_) std::fclose(file_);
}

float WavStream::at(uint64_t frame) {
    if (frame < start_ || frame >= start_ + block_.size()) fill(frame);
    return frame >= start_ && frame < start_ + block_.size() ? block_[frame - start_] : 0.f;
}

// From the frame before: the mixer reads each frame with the one after it.
void WavStream::fill(uint64_t frame) {
    const uint64_t from = frame > 0 ? frame - 1 : 0;
    block_.clear();
    start_ = from;
    if (broken_ || from >= frames()) return;
    std::string why;
    if (!file_) file_ = openRegularStream(source_->file, "rb", why);
    if (!file_ || !readWavFrames(file_, source_->layout, from, kBlockFrames, block_) || block_.empty()) {
        broken_ = true;  // silent from here on
        block_.clear();
        source_->failed = true;
    }
}

}  // namespace engine
