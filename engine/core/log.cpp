#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>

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
    // Not through a link planted in its place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::FILE* file = ::fchmod(fd, 0600) == 0 ? ::fdopen(fd, "w") : nullptr;
    if (!file) {
        ::close(fd);
        return false;
    }
    toStderr();
    target() = file;
    return true;
}

void Log::toStderr() {
    flush();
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

Log::Sink Log::setSink(Sink sink) { return std::exchange(currentSink(), std::move(sink)); }

LogCapture::LogCapture() : sink_([this](std::string_view line) { lines_.emplace_back(line); }) {}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

int LogCapture::count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
