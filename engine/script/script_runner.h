#pragma once
// Runs a parsed script against an app, frame by frame at the app's
// frame-rate target, on app time. Pointer steps go through the normal UI
// routing (pointer 0), so whatever is in front of an object takes its tap;
// keys and typed text go through the input queues. The first failing step
// ends the run.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/script/script.h"

namespace engine {

class App;
class Object;
class Renderer;

namespace script {

struct Result {
    int steps = 0;        // steps that passed
    int checks = 0;       // `expect` steps that passed
    int failedLine = 0;   // 0: every step passed
    std::string message;  // what failed
    bool ok() const { return failedLine == 0; }
};

// "script: N steps, M checks passed" or "script: line L: <what failed>".
std::string summaryLine(const Result& result);
std::string summaryLine(const ParseError& error);

// The first active object in scene order that the name or "a/b/c" path
// names; when none is active, the first inactive one; null when none.
Object* findObject(const App& app, std::string_view path);

// Where a tap on the object lands: the centre of its rect, or of its
// sprite as the main camera shows it; nothing for other objects.
std::optional<Vec2> screenPointOf(Object& object);
// The object's box on screen (the bounds of its rect's corners, or of its
// sprite as the main camera shows it); nothing for other objects.
std::optional<Rect> screenBoxOf(Object& object);

// What `expect way-out` knows of the app: whether a run stands where a
// child who leaves arrives (a menu), the texts of the controls that lead
// out of a screen, and those of a dialog's answers (each list in the order
// tried). An open dialog is answered first, anything else left first.
struct WayOut {
    std::function<bool(const App&)> arrived;
    std::vector<std::string> leave, answers;
};
// The app names its way out once, as it names its intended layouts.
void setWayOut(WayOut wayOut);
const WayOut& wayOut();

inline constexpr int kWayOutTaps = 8;         // taps `expect way-out` may take
inline constexpr double kWayOutSettle = 2;    // seconds after each tap
inline constexpr double kWayOutPatience = 8;  // seconds to wait for a way out to show
inline constexpr int kWayOutTries = 2;        // taps of one text on one screen before the next text

class ScriptRunner {
public:
    // Screenshots need a renderer; without one a screenshot step fails.
    explicit ScriptRunner(App& app, Renderer* renderer = nullptr) : app_(app), renderer_(renderer) {}

    Result run(const Script& script);

    // Runs `expect layout` after every `wait` step too, so each state the
    // script lets settle is checked (a tap or a drag leaves its screen in
    // motion: a page sliding, a card snapping into place, a fade); a fault
    // fails the wait that reached it.
    void checkLayoutAfterEveryStep(bool on) { layoutEveryStep_ = on; }

private:
    void perform(const Step& step);
    void frame();
    // Frames until `seconds` of app time have passed (or the app quits).
    void runFor(double seconds);
    void waitScene(const Step& step);
    void waitRest(double seconds);
    Object& locate(const std::string& path);
    Vec2 onScreenPoint(const std::string& path);
    // The point `at` (fractions from the top left) of the object's box.
    Vec2 onScreenPoint(const std::string& path, Vec2 at);
    void pointer(PointerInput::Phase phase, Vec2 at);
    void tapAt(Vec2 at);
    void tap(const Step& step);
    void tapText(const Step& step);
    void tapPoint(const Step& step);
    void resize(const Step& step);
    void movePointer(Vec2 from, Vec2 to, double seconds);
    void dragBetween(Vec2 from, Vec2 to, double seconds);
    void drag(const Step& step);
    void dragAt(const Step& step);
    void dragBy(const Step& step);
    void swipe(const Step& step);
    void type(const Step& step);
    void key(const Step& step);
    void screenshot(const Step& step);
    void expectScene(const Step& step);
    void expectText(const Step& step);
    void expectTextContains(const Step& step);
    void expectColour(const Step& step);
    void expectActive(const Step& step, bool active);
    void expectPref(const Step& step);
    void expectRows(const Step& step);
    void expectLayout(std::string_view when = {});
    void expectLayoutHover();
    void expectWayOut();
    // Frames until the way out has arrived, or `seconds` have passed.
    bool settleOut(double seconds);

    App& app_;
    Renderer* renderer_;
    bool pressed_ = false;
    bool layoutEveryStep_ = false;
    Vec2 pointerAt_;
};

}  // namespace script
}  // namespace engine
