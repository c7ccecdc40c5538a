/*
 * Hands each line to the installed sink or, with none, to a buffered stdio stream: stderr or the
 * file opened by toFile. The once-only and fault calls both go through write, so a sink sees their
 * lines too. Sink, stream and fault handler are function-local statics, shared by the whole
 * process and made at first use.
 */
#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "engine/core/regular_file.h"

namespace engine {
namespace {
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

// Where the default sink writes: stderr, or the file of toFile.
std::FILE*& target() {
    static std::FILE* file = stderr;
    return file;
}
}  // namespace

void Log::write(std::string_view line) {
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    // Buffered: a query that logs every row must not pay a write per line.
    // The frame loop flushes once a frame.
    static bool buffered = [] {
        // Static because stderr goes on using this memory after the lambda returns.
        static char buffer[1 << 16];
        return std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer) == 0;
    }();
    (void)buffered;
    std::fwrite(line.data(), 1, line.size(), target());
    std::fputc('\n', target());
}

void Log::writeOnce(std::string_view line) {
    static std::set<std::string, std::less<>> written;
    if (written.find(line) != written.end()) return;
    written.emplace(line);
    write(line);
}

void Log::flush() { std::fflush(target()); }

bool Log::toFile(const std::string& path) {
    // Not through a link, a FIFO or a device planted in its place.
    std::string why;
    const int fd = openRegular(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, why, 0600);
    // The mode given at opening counts only for a file being created; fchmod also narrows one that
    // already existed.
    std::FILE* file = fd >= 0 && ::fchmod(fd, 0600) == 0 ? ::fdopen(fd, "w") : nullptr;
    if (!file) {
        if (fd >= 0) {
            // Read before close, which may change errno.
            why = std::strerror(errno);
            ::close(fd);
        }
        write("Log file not used: " + path + " (" + why + "); the log stays on the terminal");
        return false;
    }
    // Reached only with the new file open, so a failure above leaves the current target in place.
    toStderr();
    target() = file;
    return true;
}

void Log::toStderr() {
    flush();
    // An earlier log file is closed here; stderr never is.
    if (target() != stderr) std::fclose(target());
    target() = stderr;
}

namespace {
std::function<void(std::string_view)>& faultHandler() {
    static std::function<void(std::string_view)> handler;
    return handler;
}
}  // namespace

void Log::fault(std::string_view line) {
    write(line);
    if (auto& handler = faultHandler()) handler(line);
}

void Log::setFaultHandler(std::function<void(std::string_view)> handler) { faultHandler() = std::move(handler); }

// Returning the old sink is what lets scoped sinks nest.
Log::Sink Log::setSink(Sink sink) { return std::exchange(currentSink(), std::move(sink)); }

// The sink holds this, hence no copying. lines_ is declared before sink_, so it outlives the
// installed sink.
LogCapture::LogCapture() : sink_([this](std::string_view line) { lines_.emplace_back(line); }) {}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
