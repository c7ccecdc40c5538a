#pragma once
// Every file the app reads or writes (its log, stores, pictures, sounds,
// fonts, content, scripts) is opened here, so that a FIFO, a device or a
// folder put in its place can never hold the app: the open never waits
// (O_NONBLOCK), and anything but a regular file is refused at once, with
// what it is in `why` ("a FIFO, not a regular file").
#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

// open(2) with `flags` (O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, ...): a file
// descriptor of a regular file, or -1 with `why` set. A file asked to be cut
// (O_TRUNC) is cut only once it is known to be a regular file.
int openRegular(const std::filesystem::path& file, int flags, std::string& why, mode_t mode = 0600);

// The same as a stdio stream, for readers written on one ("rb" or "wb");
// nullptr with `why` set.
std::FILE* openRegularStream(const std::filesystem::path& file, const char* mode, std::string& why);

// Reads a whole regular file of at most `limit` bytes into `out`. Anything
// else (a FIFO, a device, a folder, a larger file) is refused without
// blocking or reading on, with `why` saying what it is.
bool readRegularFile(const std::filesystem::path& file, size_t limit, std::string& out, std::string& why);

// What a file of this mode is, for a line: "a FIFO", "a device", "a folder".
const char* fileKind(mode_t mode);

}  // namespace engine
