#pragma once
// Headless test harness: an app with the UI and animation systems, a fake
// wall clock, a fresh data folder and a 1280x720 screen. Steps frames, taps
// and drags objects by name, types text, and reads back labels, animator
// states, sounds and log lines.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/input/input.h"
#include "engine/script/script_runner.h"
#include "engine/storage/paths.h"

namespace engine {

class Renderer;

class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    App& app() { return *app_; }
    FakeClock& clock() { return *clock_; }
    const Paths& paths() const { return paths_; }

    // Loads a registered scene at once and runs its first frame.
    void load(std::string_view scene);
    void step(int frames = 1);
    void advance(double seconds);

    // The object of that name; a test failure when there is none.
    Object& obj(std::string_view name);

    // Pointer 0 at the centre of the object's rect, one frame per event.
    void tap(std::string_view name);
    void press(std::string_view name);
    void release(std::string_view name);
    void tapAt(Vec2 screen);
    void pressAt(Vec2 screen);
    void releaseAt(Vec2 screen);
    // Press at the centre, move by `delta` over `frames` frames, release.
    void drag(std::string_view name, Vec2 delta, int frames = 5);

    // Keyboard text into the focused field; a key press and release.
    void type(const std::string& utf8);
    void key(Key k);

    // Text of the object's label (its own, or the first one below it).
    std::string label(std::string_view name);
    // The current state of the object's animator ("" without one).
    std::string animState(std::string_view name);
    const std::vector<PlayedSound>& sounds() const;
    const std::vector<std::string>& logs() const { return log_.lines(); }
    LogCapture& log() { return log_; }
    // A component whose hook throws is logged and disabled; in a test that
    // is a failure, unless the test takes the lines here.
    std::vector<std::string> takeComponentFailures() { return std::exchange(failures_, {}); }

    // Runs a script file on this app, from its current frame. A malformed
    // file throws script::ParseError before any frame runs. Screenshot
    // steps need a renderer; without one, a script that checks the layout
    // gets an offscreen frame of the screen's size for its contrast rule.
    script::Result runScript(const std::filesystem::path& file, Renderer* renderer = nullptr,
                             bool layoutEveryStep = false);

private:
    void pointer(PointerInput::Phase phase, Vec2 at);

    LogCapture log_;
    std::vector<std::string> failures_;
    std::shared_ptr<FakeClock> clock_;
    Paths previousPaths_, paths_;
    std::filesystem::path root_;
    std::unique_ptr<Renderer> renderer_;  // outlives the app's frames
    std::unique_ptr<App> app_;
};

}  // namespace engine
