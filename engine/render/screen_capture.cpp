/*
 * Turns a request into a saved picture across two frame systems: the request only records its
 * handlers, the end-of-frame system makes the capture and stores a result, and the input system
 * hands that result to the matching handler. The overridable capture step decides the outcome by
 * calling succeed, fail or neither. Both systems look up the shared instance each time they run,
 * so one installed later takes effect without registering them again.
 */
#include "engine/render/screen_capture.h"

#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/render/renderer.h"
#include "engine/storage/paths.h"
#include "engine/storage/store_file.h"
#include "engine/time/datetime.h"

namespace engine {
namespace {
std::shared_ptr<ScreenCapture>& installed() {
    static std::shared_ptr<ScreenCapture> c;
    return c;
}
}  // namespace

bool ScreenCapture::requestCapture(Handler onSaved, Handler onFailed) {
    if (busy()) return false;
    pending_ = true;
    onSaved_ = std::move(onSaved);
    onFailed_ = std::move(onFailed);
    return true;
}

void ScreenCapture::frameRendered(Renderer* renderer) {
    if (!pending_) return;
    // Cleared before the capture, so one that reports nothing leaves busy() false and a new
    // request can be made.
    pending_ = false;
    capture(renderer);
}

void ScreenCapture::deliver() {
    if (!result_) return;
    // The state is emptied before the handler runs, so a handler may ask for another capture at
    // once: busy() is already false, and the new handlers are not wiped afterwards.
    const Result r = *result_;
    result_.reset();
    const Handler saved = std::exchange(onSaved_, {}), failed = std::exchange(onFailed_, {});
    const Handler& h = r.ok ? saved : failed;
    if (h) h(r.text);
}

std::filesystem::path ScreenCapture::freeName(const std::filesystem::path& folder, const DateTime& t) {
    char stem[40];
    std::snprintf(stem, sizeof stem, "Ondrel_%04d%02d%02d_%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    std::filesystem::path p = folder / (std::string(stem) + ".png");
    std::error_code ec;
    // With the plain name and "_2" taken, n reaches 3 and that name is returned. An error from
    // exists() reads as not there, which ends the loop.
    for (int n = 2; std::filesystem::exists(p, ec); ++n)
        p = folder / (std::string(stem) + "_" + std::to_string(n) + ".png");
    return p;
}

void ScreenCapture::capture(Renderer* renderer) {
    if (!renderer) {
        fail("there is no screen to capture");
        return;
    }
    const std::filesystem::path folder = Paths::current().gallery;
    std::error_code ec;
    // The error is not looked at here, since the check that follows supplies the reason to report.
    std::filesystem::create_directories(folder, ec);
    if (std::string why; !folderWritable(folder, why)) {
        fail("the picture was not saved: the gallery " + folder.string() + " is " + why);
        return;
    }
    removeStaleTempsIn(folder);  // what a kill during an earlier save left
    const std::filesystem::path path = freeName(folder, Clock::current().now());
    if (renderer->saveScreenshot(path.string()))
        succeed(path.string());
    else
        fail("the picture " + path.string() + " was not saved (the line before says why)");
}

void FakeScreenCapture::capture(Renderer*) {
    ++captures;
    if (outcome == Outcome::Success) succeed("galeria/prueba.png");
    if (outcome == Outcome::Error) fail("la galería no responde");
}

ScreenCapture& ScreenCapture::current() {
    if (!installed()) installed() = std::make_shared<ScreenCapture>();
    return *installed();
}

void ScreenCapture::install(std::shared_ptr<ScreenCapture> capture) { installed() = std::move(capture); }

void installScreenCapture(App& app, Renderer* renderer) {
    app.addSystem(Phase::Input, [](App&) { ScreenCapture::current().deliver(); });
    app.addSystem(Phase::EndOfFrame, [renderer](App&) { ScreenCapture::current().frameRendered(renderer); });
    app.addWakeTest(
        [](const App&) { return ScreenCapture::current().busy() ? 0.0 : std::numeric_limits<double>::infinity(); });
}

}  // namespace engine
