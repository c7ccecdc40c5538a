#pragma once
// SIGTERM and SIGINT end a run as a quit does, at any step, so the stores
// close whole: while a StopSignals lives, either signal only marks the stop,
// and the app it watches is asked to quit at its next frame (or, in the
// window, when the loop next looks between frames). A signal ignored when
// the run began (nohup, a background job) stays ignored.
#include <csignal>

namespace engine {
class App;
}  // namespace engine

namespace ondrel {

class StopSignals {
public:
    StopSignals();   // takes SIGTERM and SIGINT
    ~StopSignals();  // gives them back as it found them
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Each of the app's frames looks for a stop.
    void watch(engine::App& app) const;
    // The signal that came, or 0; a stop asks `app` to quit.
    int check(engine::App& app) const;
    int signal() const;

private:
    struct sigaction term_ {
    }, int_{};
};

// "SIGTERM", "SIGINT".
const char* signalName(int signal);

}  // namespace ondrel
