#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::write(std::string_view line) {
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::setSink(Sink sink) { currentSink() = std::move(sink); }

LogCapture::LogCapture() {
    Log::setSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::setSink({}); }

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

int LogCapture::count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
