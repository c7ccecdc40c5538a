#pragma once
// Diagnostic log: plain text lines. By default they go to stderr (or to a
// file, for a session in the window); tests install a capture to read them
// back.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;
    static void write(std::string_view line);
    // Writes the line only the first time this text is written in the
    // process: for facts that every load of a screen would repeat.
    static void writeOnce(std::string_view line);
    // An empty sink restores the default (stderr). Returns the sink it
    // replaces, so a caller can put it back.
    static Sink setSink(Sink sink);
    // A fault in how the program is put together rather than in its data:
    // written as a line, then handed to the fault handler, which the test
    // harness sets so that the test meeting it fails.
    static void fault(std::string_view line);
    static void setFaultHandler(std::function<void(std::string_view)> handler);
    // Writes out what the default sink buffered.
    static void flush();
    // The default sink writes to `path` (made anew, private to its user) in
    // place of stderr; false when it cannot, and the lines stay on stderr.
    static bool toFile(const std::string& path);
    // The default sink writes to stderr again.
    static void toStderr();
};

// Installs a sink while it lives; gives the previous one back at the end.
class ScopedLogSink {
public:
    explicit ScopedLogSink(Log::Sink sink) : previous_(Log::setSink(std::move(sink))) {}
    ~ScopedLogSink() { Log::setSink(std::move(previous_)); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    Log::Sink previous_;
};

// Collects every line written while it lives; restores the previous sink.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    ScopedLogSink sink_;
};

}  // namespace engine
