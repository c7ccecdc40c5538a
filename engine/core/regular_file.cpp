/*
 * Opens and reads files while refusing what is not a regular file, such as a folder, FIFO or
 * device. openRegular checks the kind on the open descriptor; the stream opener and the whole-file
 * reader build on it and pass its reason on through why.
 */
#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;

const char* fileKind(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

int openRegular(const fs::path& file, int flags, std::string& why, mode_t mode) {
    // Truncation waits until the kind is known, and O_NONBLOCK keeps the open of a FIFO without a
    // writer from hanging.
    const bool cut = (flags & O_TRUNC) != 0;
    const int fd = ::open(file.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        // A FIFO opened for writing with no reader fails at once (ENXIO);
        // a folder opened for writing too (EISDIR).
        const int error = errno;
        struct stat st {};
        // With O_NOFOLLOW the open refuses a final link, so lstat is needed to name the link and
        // not its target.
        const bool found = (flags & O_NOFOLLOW ? ::lstat(file.c_str(), &st) : ::stat(file.c_str(), &st)) == 0;
        why = found && !S_ISREG(st.st_mode) ? std::string(fileKind(st.st_mode)) + ", not a regular file"
                                            : std::string(std::strerror(error));
        return -1;
    }
    // Asks the descriptor, not the path, which may name another file by now.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = std::string(fileKind(st.st_mode)) + ", not a regular file";
        ::close(fd);
        return -1;
    }
    // Reads and writes of a regular file wait as they always do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (cut && ::ftruncate(fd, 0) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

std::FILE* openRegularStream(const fs::path& file, const char* mode, std::string& why) {
    const bool write = mode[0] == 'w';
    const int fd = openRegular(file, write ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY, why, 0644);
    if (fd < 0) return nullptr;
    // On success the stream owns the descriptor, and fclose closes both.
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return f;
}

bool readRegularFile(const fs::path& file, size_t limit, std::string& out, std::string& why) {
    out.clear();
    const int fd = openRegular(file, O_RDONLY, why);
    if (fd < 0) return false;
    bool ok = true;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ok = false;
        }
        if (n <= 0) break;
        // Tested before the append, so out never grows past limit; a file of exactly limit bytes
        // passes. On failure out keeps the chunks read before it.
        if (out.size() + static_cast<size_t>(n) > limit) {
            // The shift rounds down: a limit of 1572864 is reported as 1 MiB.
            why = "larger than " + (limit >= (size_t{1} << 20) ? std::to_string(limit >> 20) + " MiB"
                                                               : std::to_string(limit) + " bytes");
            ok = false;
            break;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok;
}

}  // namespace engine
