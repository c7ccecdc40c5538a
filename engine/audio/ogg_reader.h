#pragma once
// Ogg Vorbis files, decoded whole and mixed down to mono. Available when
// the build links vorbisfile (ONDREL_HAVE_VORBISFILE); otherwise every read
// fails with a clear error.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/wav.h"

namespace engine {

bool oggSupported();
std::optional<DecodedAudio> readOggFile(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
