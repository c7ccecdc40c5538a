#include "app/runner.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/scenes.h"
#include "app/stop_signals.h"
#include "core/data/database_file.h"
#include "core/data/first_run_prefs.h"
#include "core/data/score_keys.h"
#include "core/screens/core_scenes.h"
#include "engine/audio/mixer.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/clock.h"
#include "engine/device/screen.h"
#include "engine/engine_systems.h"
#include "engine/input/window_loop.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/script/script_runner.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"

#ifndef ONDREL_ASSETS_DIR
#define ONDREL_ASSETS_DIR "assets"
#endif

namespace ondrel {
namespace {

engine::Paths pathsFrom(const Options& o) {
    engine::Paths p = engine::Paths::defaults(ONDREL_ASSETS_DIR);
    if (!o.dataDir.empty()) p.data = o.dataDir;
    if (!o.assetsDir.empty()) p.assets = o.assetsDir;
    if (!o.galleryDir.empty()) p.gallery = o.galleryDir;
    return p;
}

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// The flag, else the environment variable, else auto; an unknown value of
// the variable is logged and ignored.
engine::RendererMode rendererMode(const Options& o) {
    const char* env = std::getenv("ONDREL_RENDERER");
    const std::string text = !o.renderer.empty() ? o.renderer : env && *env ? env : "auto";
    if (auto mode = engine::parseRendererMode(text)) return *mode;
    engine::Log::write("ONDREL_RENDERER: expected auto, software or accelerated, not \"" + text + "\"");
    return engine::RendererMode::Auto;
}

// A window, or headless a frame of its own that paints only what is read;
// headless painting every frame, a window of SDL's dummy video driver on the
// software renderer, whose framebuffer keeps its pixels: each frame painted
// and presented as a window paints it, where it changed, with no display.
std::unique_ptr<engine::Renderer> openFrame(const Options& o) {
    if (!o.headless) return engine::Renderer::openWindow("Ondrel", o.width, o.height, rendererMode(o));
    if (!o.paintEveryFrame) return engine::Renderer::openOffscreen(o.width, o.height);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!video) {
        engine::Log::write(std::string("No dummy video driver: ") + SDL_GetError());
        return nullptr;
    }
    return engine::Renderer::openWindow("Ondrel", o.width, o.height, engine::RendererMode::Software);
}

// What openFrame opened of SDL goes with the run.
void closeVideo(const Options& o) {
    if (!o.headless)
        SDL_Quit();
    else if (o.paintEveryFrame)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Without a frame count, one second: long enough for a screen to fade in,
// so a screenshot shows the screen and not its fader.
void runHeadless(engine::App& app, const Options& o) {
    const int frames = o.frames > 0 ? o.frames : app.targetFrameRate();
    for (int i = 0; i < frames && !app.quitRequested(); ++i) app.step(app.frameDt());
}

// While a script runs, every log line reaches stdout as it is written, in
// order with the summary line.
void toStdout(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void printLine(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

// While it lives, the log's lines go to the file (or stay on stderr when it
// cannot be made).
class LogToFile {
public:
    explicit LogToFile(const std::string& path) : open_(engine::Log::toFile(path)) {}
    ~LogToFile() {
        if (open_) engine::Log::toStderr();
    }
    LogToFile(const LogToFile&) = delete;
    LogToFile& operator=(const LogToFile&) = delete;

private:
    bool open_;
};

// The script of --script, read and checked before anything else happens.
// Nothing when there is none; exit code 2 when it is refused.
std::optional<engine::script::Script> loadScript(const Options& o, int& code) {
    if (o.script.empty()) return std::nullopt;
    try {
        return engine::script::load(o.script);
    } catch (const engine::script::ParseError& e) {
        printLine(engine::script::summaryLine(e));
        code = 2;
        return std::nullopt;
    }
}

// The exit code of a run a signal stopped, as a shell gives a killed one.
int stoppedCode(int signal) { return 128 + signal; }

// In a window as headless, frames of a fixed length, as fast as they run:
// the window paints each one. A stop ends it between two frames.
int runScript(engine::App& app, const engine::script::Script& script, engine::Renderer& renderer, bool layoutEveryStep,
              const StopSignals& stop) {
    engine::script::ScriptRunner runner(app, &renderer);
    runner.checkLayoutAfterEveryStep(layoutEveryStep);
    const engine::script::Result r = runner.run(script);
    if (const int s = stop.signal()) {
        printLine(std::string("script: stopped by ") + signalName(s));
        return stoppedCode(s);
    }
    printLine(engine::script::summaryLine(r));
    return r.ok() ? 0 : 1;
}

// The window's turns until the app quits; a stop ends them as a closed
// window does.
void runWindow(engine::App& app, const StopSignals& stop) {
    engine::WindowLoop loop(app);
    SDL_StartTextInput();
    while (!app.quitRequested() && !stop.check(app)) loop.turn();
}

// The refusal names every scene there is, so a newcomer can pick one, and
// shows the name given as the terminal can show it.
void refuseUnknownScene(const engine::App& app, const std::string& name) {
    std::string known;
    for (const std::string& scene : app.sceneNames()) known += (known.empty() ? "" : ", ") + scene;
    std::fprintf(stderr, "--scene: no scene named %s; the scenes: %s\n", inQuotes(name).c_str(), known.c_str());
}

}  // namespace

int run(const Options& o, const Player& player) {
    const StopSignals stop;
    int refused = 0;
    const std::optional<engine::script::Script> script = loadScript(o, refused);
    if (refused) return refused;
    std::optional<engine::ScopedLogSink> scriptLog;
    if (script) scriptLog.emplace(toStdout);
    if (!o.headless && !displayAvailable()) {
        std::fprintf(stderr, "No display found: run with --headless to play without a window.\n");
        return 2;
    }
    engine::Paths paths = pathsFrom(o);
    engine::Paths::set(paths);
    // A run checks its database files afresh: a file seen by an earlier run
    // in this process (tests run many) may be gone, its inode reused.
    forgetDatabaseChecks();
    paths.ensureFolders();
    // A session in the window keeps the diagnostic log in the data folder:
    // the terminal it was started from shows only what is for a person.
    const std::string logFile = (paths.data / "ondrel.log").string();
    std::optional<LogToFile> sessionLog;
    if (!o.headless && !script && !player) sessionLog.emplace(logFile);
    if (o.seed) engine::Random::setGlobalSeed(*o.seed);
    engine::Screen::setSize(o.width, o.height);

    if (!o.headless) engine::silenceAlsaMessages();
    if (!o.headless && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Could not open the display: %s\n", SDL_GetError());
        return 2;
    }
    auto renderer = openFrame(o);
    if (!renderer) {
        closeVideo(o);
        if (sessionLog) std::fprintf(stderr, "Could not open the window: its reason is in %s\n", logFile.c_str());
        return 2;
    }
    if (!o.headless && !engine::Mixer::current().openDevice())
        std::fprintf(stderr, "No sound device found: Ondrel plays without sound.\n");

    int code = 0;
    {
        engine::App app;
        stop.watch(app);
        engine::installEngineSystems(app);
        engine::installRenderSystem(app, *renderer);
        engine::installScreenCapture(app, renderer.get());
        registerAllScenes(app);
        const std::string first = o.scene.empty() ? std::string(kFirstScene) : o.scene;
        if (!app.hasScene(first)) {
            refuseUnknownScene(app, first);
            code = 2;
        } else {
            // The logo screen writes the first-run defaults and repairs the
            // score keys; a run that starts elsewhere does it here.
            if (first != kFirstScene) {
                setUpAllPrefs();
                repairScoreKeys();
            }
            if (o.now)
                engine::Clock::install(
                    std::make_shared<engine::RunningClock>(*o.now, [&app] { return app.time().unscaledTime; }));
            app.loadSceneNow(first);
            if (player)
                code = player(app, *renderer);
            else if (script)
                code = runScript(app, *script, *renderer, o.layoutEveryStep, stop);
            else if (o.headless)
                runHeadless(app, o);
            else
                runWindow(app, stop);
            // A stopped window ends as a closed one; any other run says so.
            const int stopped = stop.signal();
            if (stopped && !script && (o.headless || player)) {
                std::fprintf(stderr, "Stopped by %s: what was saved is kept.\n", signalName(stopped));
                code = stoppedCode(stopped);
            }
            if (!stopped && !o.screenshot.empty() && !renderer->saveScreenshot(o.screenshot)) code = 1;
        }
        if (o.now) engine::Clock::install(nullptr);  // it reads this app's time
    }
    renderer.reset();
    engine::Mixer::current().closeDevice();
    engine::PrefsStore::close();
    closeVideo(o);
    return code;
}

}  // namespace ondrel
