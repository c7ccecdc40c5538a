/*
 * Runs the app by turns: each pumps the events, then either steps a frame or, when nothing arrived
 * and the app is idle, waits. last_ moves only on a step, so time spent waiting adds up in since.
 */
#include "engine/input/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/core/app.h"
#include "engine/input/sdl_input.h"

namespace engine {

bool resizeWindow(SDL_Window* window, int width, int height) {
    SDL_SetWindowSize(window, width, height);
    int w = 0, h = 0;
    // Read back because the system may grant another size.
    SDL_GetWindowSize(window, &w, &h);
    return w == width && h == height;
}

WindowLoop::WindowLoop(App& app) : app_(app), last_(Clock::now()) {}

bool WindowLoop::turn(double longest) {
    const bool arrived = pumpSdlEvents(app_) > 0;
    const Clock::time_point now = Clock::now();
    const double since = std::chrono::duration<double>(now - last_).count();
    if (!arrived && !app_.quitRequested()) {
        if (const std::optional<double> idle = app_.idleFor(); idle && *idle - since > 0) {
            const double wait = std::min(*idle - since, longest);
            // The event, if one comes, stays queued for the next turn.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
            waited_ = true;
            return false;
        }
    }
    last_ = now;
    // After a wait the whole time passes uncapped.
    app_.step(waited_ ? since : std::min(since, kLongestFrame));
    waited_ = false;
    ++stepped_;
    std::this_thread::sleep_until(
        last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(app_.frameDt())));
    return true;
}

void WindowLoop::run() {
    SDL_StartTextInput();
    while (!app_.quitRequested()) turn();
}

}  // namespace engine
