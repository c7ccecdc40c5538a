#pragma once
// Screen capture to the picture gallery: the first frame rendered after a
// request is written as a PNG in the gallery folder, named by the time
// ("Ondrel_YYYYMMDD_HHMMSS.png", with "_2", "_3"... so no file is ever
// overwritten), whole or not at all (see Renderer::saveScreenshot). Its
// result, the path or the reason it failed, goes to the one who asked, on
// the main thread at the start of the next frame. One capture at a time.
//
//   ScreenCapture::current().requestCapture(engine::bound(c, &Guardar::Exito),
//                                           engine::bound(c, &Guardar::Error));  // while c lives
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class App;
class Renderer;
struct DateTime;

class ScreenCapture {
public:
    using Handler = std::function<void(const std::string&)>;
    virtual ~ScreenCapture() = default;

    // The next rendered frame, its path for `onSaved` or the reason for
    // `onFailed`; false (and nothing asked) while a capture or its result is
    // pending.
    bool requestCapture(Handler onSaved, Handler onFailed);
    bool busy() const { return pending_ || result_.has_value(); }

    // The frame systems: after a frame is rendered, and at a frame's start.
    void frameRendered(Renderer* renderer);
    void deliver();

    static ScreenCapture& current();
    static void install(std::shared_ptr<ScreenCapture> capture);  // nullptr: the real one

    // The first free name for a capture taken at `t` in `folder`.
    static std::filesystem::path freeName(const std::filesystem::path& folder, const DateTime& t);

protected:
    // Writes the capture; a result (success or error) or nothing (silence).
    virtual void capture(Renderer* renderer);
    void succeed(const std::string& path) { result_ = Result{true, path}; }
    void fail(const std::string& reason) { result_ = Result{false, reason}; }

private:
    struct Result {
        bool ok;
        std::string text;
    };
    bool pending_ = false;
    std::optional<Result> result_;
    Handler onSaved_, onFailed_;  // the last request's
};

// A capture for tests: it succeeds with a made-up path, fails with a
// reason, or stays silent, without a renderer.
class FakeScreenCapture : public ScreenCapture {
public:
    enum class Outcome { Success, Error, Silent };
    Outcome outcome = Outcome::Success;
    int captures = 0;

protected:
    void capture(Renderer* renderer) override;
};

// The two frame systems; `renderer` may be null (then only a fake answers).
void installScreenCapture(App& app, Renderer* renderer);

}  // namespace engine
