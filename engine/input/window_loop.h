#pragma once
// The window's frame loop: the events read, then a frame stepped and a
// sleep to the next. A frame that would change nothing (App::idleFor) is
// not stepped: the loop waits until an event arrives or the next timer is
// due, whichever is first, and the frame after the wait is stepped with
// all the time that passed, so timers and sounds keep to the clock.
// Headless runs and tests step frames themselves and never come here.
#include <chrono>
#include <cstdint>

struct SDL_Window;

namespace engine {

class App;

// The window takes the size, as its user would drag it to: true when it
// has it (SDL tells the renderer and the app at once).
bool resizeWindow(SDL_Window* window, int width, int height);

class WindowLoop {
public:
    // The longest a wait lasts before the loop looks again.
    static constexpr double kLongestWait = 1.0;
    // A frame that took longer counts as this long (a stall does not jump
    // every animation to its end); the frame after a wait is not cut.
    static constexpr double kLongestFrame = 0.25;

    explicit WindowLoop(App& app);
    // One turn: true when it stepped a frame, false when it waited (at
    // most `longest` seconds).
    bool turn(double longest = kLongestWait);
    // Turns until the app quits.
    void run();
    uint64_t steppedFrames() const { return stepped_; }

private:
    using Clock = std::chrono::steady_clock;
    App& app_;
    Clock::time_point last_;
    bool waited_ = false;  // since the last step
    uint64_t stepped_ = 0;
};

}  // namespace engine
