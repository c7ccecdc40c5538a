/*
 * The handler only stores the signal's number; the app's Input phase polls it and asks for the
 * quit outside the handler.
 */
#include "app/stop_signals.h"

#include "engine/core/app.h"

namespace ondrel {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void markStop(int signal) { stopSignal = signal; }

// Takes `signal` unless it was ignored; `was` keeps what it found.
void take(int signal, struct sigaction& was) {
    sigaction(signal, nullptr, &was);
    if (was.sa_handler == SIG_IGN) return;
    struct sigaction mine {};
    mine.sa_handler = markStop;
    sigemptyset(&mine.sa_mask);
    sigaction(signal, &mine, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal landing during the set-up is kept.
    stopSignal = 0;
    take(SIGTERM, term_);
    take(SIGINT, int_);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &term_, nullptr);
    sigaction(SIGINT, &int_, nullptr);
}

void StopSignals::watch(engine::App& app) const {
    // The system keeps `this`, so this object must outlive the app's frames.
    app.addSystem(engine::Phase::Input, [this](engine::App& a) { check(a); });
}

int StopSignals::check(engine::App& app) const {
    // Read once, so the value tested and the value returned agree even if another signal lands
    // between.
    const int s = signal();
    if (s != 0) app.requestQuit();
    return s;
}

int StopSignals::signal() const { return stopSignal; }

const char* signalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

}  // namespace ondrel
