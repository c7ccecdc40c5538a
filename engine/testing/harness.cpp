/*
 * Gives each test an App of its own on a fake clock, a fixed screen size and a fresh temporary
 * folder, and drives it as a player would. Input helpers queue events and then step frames, so
 * what they cause can be checked as soon as they return. The clock, paths, input, sounds and
 * preferences store are process-wide: the constructor sets up what a test starts from and the
 * destructor puts back or clears most of it, so two harnesses must not overlap. Failures the App
 * reports are gathered during the test and become test failures at teardown.
 */
#include "engine/testing/harness.h"

#include "engine/engine_systems.h"
#include "engine/storage/prefs_store.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#ifndef ONDREL_ASSETS_DIR
#define ONDREL_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

std::filesystem::path uniqueFolder() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("ondrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // True only when the folder was newly made; a name left behind by an earlier process with
        // the same pid gives false, and the next number is tried.
        if (std::filesystem::create_directories(p)) return p;
    }
}

// A fault the engine logs (a component copied whose class cannot be copied)
// fails the test that meets it, harness or not.
[[maybe_unused]] const bool kFaultsFailTests = [] {
    Log::setFaultHandler([](std::string_view line) { ADD_FAILURE() << line; });
    return true;
}();

}  // namespace

Harness::Harness()
    : clock_(std::make_shared<FakeClock>(DateTime{})), previousPaths_(Paths::current()), root_(uniqueFolder()) {
    Clock::install(clock_);
    paths_.data = root_ / "data";
    paths_.gallery = root_ / "gallery";
    paths_.assets = ONDREL_ASSETS_DIR;
    paths_.ensureFolders();
    Paths::set(paths_);
    Screen::setSize(1280, 720);
    playedSounds().clear();
    PrefsStore::close();  // the next use opens the store in this test's folder
    app_ = std::make_unique<App>();
    app_->setFailureListener([this](const std::string& line) { failures_.push_back(line); });
    installEngineSystems(*app_);
}

// The App goes first, while the clock, paths and store it may use are still in place, and failures
// it reports while closing still reach the list read next. The store is closed before its folder
// is removed.
Harness::~Harness() {
    app_.reset();
    for (const std::string& line : failures_) ADD_FAILURE() << line;
    PrefsStore::close();
    Input::current().reset();
    Clock::install(nullptr);
    Paths::set(previousPaths_);
    std::error_code ec;
    // With an error code a failed removal does not throw, which in a destructor would end the
    // process.
    std::filesystem::remove_all(root_, ec);
}

void Harness::load(std::string_view scene) {
    app_->loadSceneNow(scene);
    step();
}

void Harness::step(int frames) { app_->stepFrames(frames); }

void Harness::advance(double seconds) { app_->advance(seconds); }

Object& Harness::obj(std::string_view name) {
    Object* o = app_->find(name);
    if (!o) {
        ADD_FAILURE() << "no object named \"" << name << "\"";
        // A reference must be returned, so the throw ends the test body here.
        throw std::runtime_error("no object named " + std::string(name));
    }
    return *o;
}

void Harness::pointer(PointerInput::Phase phase, Vec2 at) {
    Input::current().queuePointer({phase, 0, at});
    // One frame per event: the press and release of a tap land in separate frames.
    step();
}

void Harness::pressAt(Vec2 screen) { pointer(PointerInput::Phase::Down, screen); }
void Harness::releaseAt(Vec2 screen) { pointer(PointerInput::Phase::Up, screen); }

void Harness::tapAt(Vec2 screen) {
    pressAt(screen);
    releaseAt(screen);
}

void Harness::tap(std::string_view name) { tapAt(rectOf(obj(name)).screenCenter()); }
void Harness::press(std::string_view name) { pressAt(rectOf(obj(name)).screenCenter()); }
void Harness::release(std::string_view name) { releaseAt(rectOf(obj(name)).screenCenter()); }

// The start is read once, so an object that follows the pointer does not bend the path. With delta
// (100, 0) and 4 frames the moves land at 25, 50, 75 and 100, then the release at 100: six steps
// in all. A count below 1 becomes 1, which also avoids dividing by zero.
void Harness::drag(std::string_view name, Vec2 delta, int frames) {
    Vec2 from = rectOf(obj(name)).screenCenter();
    pressAt(from);
    frames = frames > 0 ? frames : 1;
    for (int i = 1; i <= frames; ++i) pointer(PointerInput::Phase::Move, from + delta * (float(i) / frames));
    releaseAt(from + delta);
}

void Harness::type(const std::string& utf8) {
    Input::current().queueText(utf8);
    step();
}

void Harness::key(Key k) {
    Input::current().queueKey({k, true});
    Input::current().queueKey({k, false});
    step();
}

// The object's own Text wins over a child's. An empty result means either no Text or an empty one.
std::string Harness::label(std::string_view name) {
    Object& o = obj(name);
    Text* t = o.getComponent<Text>();
    if (!t) t = o.getComponentInChildren<Text>(true);
    return t ? t->text : std::string();
}

std::string Harness::animState(std::string_view name) {
    Animator* a = obj(name).getComponent<Animator>();
    return a ? a->current() : std::string();
}

const std::vector<PlayedSound>& Harness::sounds() const { return playedSounds(); }

script::Result Harness::runScript(const std::filesystem::path& file, Renderer* renderer, bool layoutEveryStep) {
    const script::Script s = script::load(file);
    const bool checksLayout = layoutEveryStep ||
                              std::any_of(s.steps.begin(), s.steps.end(),
                                          [](const script::Step& st) { return st.op == script::Op::ExpectLayout; });
    if (!renderer && checksLayout) {
        // Opened only when a layout check needs it, then kept for later scripts; if opening fails
        // the runner gets null.
        if (!renderer_) {
            renderer_ = Renderer::openOffscreen(Screen::width(), Screen::height());
            if (renderer_) installRenderSystem(*app_, *renderer_);
        }
        renderer = renderer_.get();
    }
    script::ScriptRunner runner(*app_, renderer);
    runner.checkLayoutAfterEveryStep(layoutEveryStep);
    return runner.run(s);
}

}  // namespace engine
