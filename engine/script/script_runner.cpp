/*
 * Runs a parsed script against the live app, one step at a time, and stops at the first step that
 * fails. Each step becomes queued input, frames of the app, or a look at its state; a step that
 * cannot do its work throws StepFailed, which run() turns into a line number and a message. Input
 * takes effect through frame(), so events are queued first and a frame is run after them. The
 * pointer's last place and whether it is pressed carry over between steps, which lets press, hover
 * and release work together. Time is the app's unscaled time, not the wall clock.
 */
#include "engine/script/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/db/sqlite.h"
#include "engine/device/screen.h"
#include "engine/input/window_loop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/script/controls.h"
#include "engine/script/drawn_colour.h"
#include "engine/script/hover_check.h"
#include "engine/script/layout_check.h"
#include "engine/script/text_target.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"
#include "engine/text/number_format.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace engine::script {
namespace {

// Frame times added up may land a hair short of the time asked for. Taking this off the deadline
// keeps a wait from running one frame too many.
constexpr double kTimeEpsilon = 1e-9;
constexpr double kSwipeSeconds = 0.2;
constexpr float kSwipeShareOfWidth = 0.4f;
constexpr const char* kDatabaseFile = "OndrelDB.db";

// Ends the running step with a message.
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& message) { throw StepFailed(message); }

// "a/b/c" gives a, b and c; a path without a slash gives one name. The views point into `path`,
// which must outlive them.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> names;
    for (size_t at = 0;;) {
        const size_t slash = path.find('/', at);
        names.push_back(path.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
        if (slash == std::string_view::npos) return names;
        at = slash + 1;
    }
}

// The object is the last name and each name before it is its parent's.
bool matchesPath(const Object& o, const std::vector<std::string_view>& names) {
    // Walks up from the object while reading the names backwards, so "Menu/Play" matches a Play
    // directly under a Menu at any depth. Running out of parents before names is no match.
    const Object* at = &o;
    for (auto it = names.rbegin(); it != names.rend(); ++it, at = at->parent())
        if (!at || at->name() != *it) return false;
    return true;
}

std::string formatFloat(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The smallest upright box around four corners, so their order does not matter and a turned
// rectangle still gets a box.
Rect boundsOf(const Vec2 (&c)[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Screen y is up; a script's fractions run down from the top left.
Vec2 pointInBox(const Rect& box, Vec2 fromTopLeft) {
    // For a box at 100, 50 of size 200 by 100, the fractions 0.25 0.25 give x = 100 + 50 = 150 and
    // y = 50 + 100 - 25 = 125.
    return {box.x + fromTopLeft.x * box.w, box.y + box.h - fromTopLeft.y * box.h};
}

std::string formatPoint(Vec2 p) { return formatFloat(p.x) + ", " + formatFloat(p.y); }

bool onScreen(Vec2 p) {
    // The right and top edges are outside: on a screen 800 wide, x = 799.5 is on it and x = 800 is
    // not.
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
           p.y < static_cast<float>(Screen::height());
}

template <class T>
bool parseWhole(const std::string& s, T& out) {
    // The whole string must be used up, so "12a" is not read as 12.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

Rgba rgbaOf(const Color& c) { return {Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b), Color::toByte(c.a)}; }

std::string hex(const Rgba& c) {
    // Ten characters: '#', eight digits and the closing zero.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

// One step either way per channel: products of bytes round both ways.
bool near(const Rgba& a, const Rgba& b) {
    auto close = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// A stored preference as the script shows it, and whether it equals the
// expected value read as the stored type.
struct PrefReading {
    std::string shown, expected;
    bool equal = false;
};

// The type in the store decides how the expected word is read. One that does not parse as that
// type counts as unequal, so it ends in the usual mismatch message.
PrefReading readPref(PrefsStore& prefs, const std::string& key, PrefsStore::Type type, const std::string& expected) {
    switch (type) {
        case PrefsStore::Type::Int: {
            const int v = prefs.getInt(key);
            long e = 0;
            // For a stored 1, "1" is equal but "1.0" is not, since the ".0" is left over.
            return {std::to_string(v), expected, parseWhole(expected, e) && e == v};
        }
        case PrefsStore::Type::Float: {
            const float v = prefs.getFloat(key);
            const std::optional<float> e = parseFloatInvariant(expected);
            // The tolerance grows with the expected value but not below 1e-5: 0.01 for an expected
            // 1000, 0.00001 for an expected 0.5.
            const bool near = e && std::fabs(v - *e) <= 1e-5f * std::max(1.f, std::fabs(*e));
            return {formatFloat(v), expected, near};
        }
        // Text is handled after the switch, where both values are put in quotes so that blanks at
        // their ends can be seen.
        case PrefsStore::Type::Text:
            break;
    }
    const std::string v = prefs.getString(key);
    return {quote(v), quote(expected), v == expected};
}

// A name as an SQL identifier, double quotes doubled.
std::string sqlIdentifier(const std::string& name) {
    std::string out(1, '"');
    for (char c : name) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

}  // namespace

namespace {
// One table for the whole process, shared by every runner. Being a local static, it is built at
// first use.
WayOut& wayOutTable() {
    static WayOut w;
    return w;
}
}  // namespace

void setWayOut(WayOut w) { wayOutTable() = std::move(w); }
const WayOut& wayOut() { return wayOutTable(); }

std::string summaryLine(const Result& r) {
    if (!r.ok()) return "script: line " + std::to_string(r.failedLine) + ": " + r.message;
    return "script: " + std::to_string(r.steps) + " steps, " + std::to_string(r.checks) + " checks passed";
}

std::string summaryLine(const ParseError& e) {
    if (e.line() <= 0) return std::string("script: ") + e.what();
    return "script: line " + std::to_string(e.line()) + ": " + e.what();
}

// The first active match wins over inactive ones, whatever the order of visits; failing that, the
// first inactive match is returned, and null if there is none. Inactive objects must be findable,
// or "expect inactive" could not pass.
Object* findObject(const App& app, std::string_view path) {
    const std::vector<std::string_view> names = splitPath(path);
    Object* active = nullptr;
    Object* inactive = nullptr;
    app.forEachObject([&](Object& o) {
        // Once an active match is found, the rest of the visits do nothing.
        if (active || !o.alive() || !matchesPath(o, names)) return;
        if (o.activeInHierarchy())
            active = &o;
        else if (!inactive)
            inactive = &o;
    });
    return active ? active : inactive;
}

std::optional<Vec2> screenPointOf(Object& o) {
    // A rect is preferred over a sprite. A sprite needs a main camera to have a place on screen;
    // without one the answer is empty.
    if (auto* r = o.getComponent<RectTransform>()) return r->screenCenter();
    if (o.getComponent<SpriteRenderer>())
        if (const Camera* cam = Camera::main()) return cam->worldToScreen(o.worldPosition()).xy();
    return std::nullopt;
}

std::optional<Rect> screenBoxOf(Object& o) {
    if (auto* r = o.getComponent<RectTransform>()) {
        Vec2 c[4];
        r->screenCorners(c);
        return boundsOf(c);
    }
    const auto* sprite = o.getComponent<SpriteRenderer>();
    const Camera* cam = Camera::main();
    if (!sprite || !cam) return std::nullopt;
    const Vec2 at = cam->worldToScreen(o.worldPosition()).xy();
    const Vec3 scale = o.worldScale();
    // fabs, because a mirrored object has a negative scale and the box must not: size 2 at scale
    // -1.5 and 100 pixels per unit is 300 wide.
    const float w = sprite->size.x * std::fabs(scale.x) * cam->pixelsPerUnit();
    const float h = sprite->size.y * std::fabs(scale.y) * cam->pixelsPerUnit();
    // The point is the middle of the sprite, so half the size comes off to reach the box's corner.
    return Rect{at.x - w / 2, at.y - h / 2, w, h};
}

Result ScriptRunner::run(const Script& script) {
    Result result;
    // Pointer state belongs to a single run: each starts with nothing pressed and the pointer in
    // the middle of the screen.
    pressed_ = false;
    pointerAt_ = {Screen::width() / 2.f, Screen::height() / 2.f};
    for (const Step& step : script.steps) {
        try {
            // Quitting is no failure in itself, so a script may end with the step that quits the
            // app. Any step after that fails here.
            if (app_.quitRequested()) fail("the app quit before this step");
            perform(step);
            // This extra layout check follows the two plain waits only and is not added to
            // result.checks. If it finds faults, the wait's own line is the one reported.
            if (layoutEveryStep_ && (step.op == Op::Wait || step.op == Op::WaitRest) && !app_.quitRequested())
                expectLayout("after this wait, ");
        } catch (const std::exception& e) {
            result.failedLine = step.line;
            // A StepFailed message is shown as it stands. Any other standard exception came from
            // elsewhere during the step and is marked so.
            result.message = dynamic_cast<const StepFailed*>(&e) ? e.what() : std::string("the app threw: ") + e.what();
            return result;
        }
        // Reached only when the step passed, so the failing step is not counted.
        ++result.steps;
        if (step.isCheck()) ++result.checks;
    }
    return result;
}

void ScriptRunner::perform(const Step& s) {
    // Every Op has its case and there is no default, so compilers that warn about unhandled enum
    // values will point here when an Op is added.
    switch (s.op) {
        case Op::Wait:
            return runFor(s.number);
        case Op::WaitScene:
            return waitScene(s);
        case Op::WaitRest:
            return waitRest(s.number);
        case Op::Tap:
            return tap(s);
        case Op::TapText:
            return tapText(s);
        case Op::TapPoint:
            return tapPoint(s);
        case Op::Hover:
            return pointer(PointerInput::Phase::Move,
                           s.at ? onScreenPoint(s.subject, *s.at) : onScreenPoint(s.subject));
        case Op::Resize:
            return resize(s);
        case Op::Press:
            pointer(PointerInput::Phase::Down, onScreenPoint(s.subject));
            pressed_ = true;
            return;
        case Op::Release:
            // Any pointer-up clears pressed_, so after "press A" and "tap B" a release fails.
            if (!pressed_) fail("nothing is pressed");
            // Let go wherever the pointer last was: "press A", "hover B", "release" is a drag from
            // A to B.
            return pointer(PointerInput::Phase::Up, pointerAt_);
        case Op::Drag:
            return drag(s);
        case Op::DragAt:
            return dragAt(s);
        case Op::DragBy:
            return dragBy(s);
        case Op::Swipe:
            return swipe(s);
        case Op::Type:
            return type(s);
        case Op::Key:
            return key(s);
        case Op::Screenshot:
            return screenshot(s);
        case Op::ExpectScene:
            return expectScene(s);
        case Op::ExpectText:
            return expectText(s);
        case Op::ExpectTextContains:
            return expectTextContains(s);
        case Op::ExpectColour:
            return expectColour(s);
        case Op::ExpectActive:
            return expectActive(s, true);
        case Op::ExpectInactive:
            return expectActive(s, false);
        case Op::ExpectPref:
            return expectPref(s);
        case Op::ExpectRows:
            return expectRows(s);
        case Op::ExpectLayout:
            return expectLayout();
        case Op::ExpectLayoutHover:
            return expectLayoutHover();
        case Op::ExpectWayOut:
            return expectWayOut();
    }
}

void ScriptRunner::frame() { app_.step(app_.frameDt()); }

void ScriptRunner::runFor(double seconds) {
    // Zero seconds puts the deadline just before now, so no frame runs. A quit ends the wait early
    // without failing; run() reports it if a step follows.
    const double until = app_.time().unscaledTime + seconds - kTimeEpsilon;
    while (app_.time().unscaledTime < until && !app_.quitRequested()) frame();
}

void ScriptRunner::waitScene(const Step& s) {
    const double until = app_.time().unscaledTime + s.number - kTimeEpsilon;
    // The scene is looked at before the clock, so one already active passes without a frame, even
    // with a timeout of 0, and one reached in the last frame still counts.
    while (app_.activeSceneName() != s.subject) {
        if (app_.quitRequested()) fail("the app quit before scene " + quote(s.subject));
        if (app_.time().unscaledTime >= until)
            fail("scene " + quote(s.subject) + " not reached in " + formatFloat(s.number) +
                 " s (active: " + quote(app_.activeSceneName()) + ")");
        frame();
    }
}

// At rest: nothing moves, sounds or waits for a frame, and nothing is due
// within a second (a voice heard to its end, its line typed, a page in).
void ScriptRunner::waitRest(double seconds) {
    constexpr double kQuiet = 1;
    // `seconds` is only an upper limit: when it is used up the step returns without failing, at
    // rest or not.
    const double until = app_.time().unscaledTime + seconds - kTimeEpsilon;
    while (app_.time().unscaledTime < until && !app_.quitRequested()) {
        const std::optional<double> idle = app_.idleFor();
        // An empty answer means not idle. Exactly one second is not enough either, as the
        // comparison is strict.
        if (idle && *idle > kQuiet) return;
        frame();
    }
}

// Fails the step rather than returning null. The object may be inactive, so callers that point at
// it check that themselves.
Object& ScriptRunner::locate(const std::string& path) {
    Object* o = findObject(app_, path);
    if (!o) fail("no object " + quote(path));
    return *o;
}

// The centre of the object in screen pixels. Every condition a pointer needs is checked here
// before an event is queued, so a failure leaves the pointer as it was.
Vec2 ScriptRunner::onScreenPoint(const std::string& path) {
    Object& o = locate(path);
    if (!o.activeInHierarchy()) fail(quote(path) + " is not active");
    const std::optional<Vec2> p = screenPointOf(o);
    if (!p) fail(quote(path) + " has no rect or sprite");
    if (!onScreen(*p)) fail(quote(path) + " is not on screen (centre at " + formatPoint(*p) + ")");
    return *p;
}

Vec2 ScriptRunner::onScreenPoint(const std::string& path, Vec2 at) {
    Object& o = locate(path);
    if (!o.activeInHierarchy()) fail(quote(path) + " is not active");
    const std::optional<Rect> box = screenBoxOf(o);
    if (!box) fail(quote(path) + " has no rect or sprite");
    // Only the chosen point has to be on screen, so an object partly outside can still be tapped
    // on its visible part.
    const Vec2 p = pointInBox(*box, at);
    if (!onScreen(p)) fail("that point of " + quote(path) + " is not on screen (" + formatPoint(p) + ")");
    return p;
}

// One pointer event, one frame.
void ScriptRunner::pointer(PointerInput::Phase phase, Vec2 at) {
    // The event must be queued before frame(), which is where the app gets to handle it.
    Input::current().queuePointer({phase, 0, at});
    pointerAt_ = at;
    if (phase == PointerInput::Phase::Up) pressed_ = false;
    frame();
}

// Down and up fall in separate frames, so a tap takes two.
void ScriptRunner::tapAt(Vec2 at) {
    pointer(PointerInput::Phase::Down, at);
    pointer(PointerInput::Phase::Up, at);
}

void ScriptRunner::tap(const Step& s) { tapAt(s.at ? onScreenPoint(s.subject, *s.at) : onScreenPoint(s.subject)); }

void ScriptRunner::tapText(const Step& s) {
    const TextTarget found = controlShowing(app_, s.text);
    if (!found.at) {
        // Lists the texts that are on screen, so the message alone often shows a misspelt or
        // changed label.
        std::string shown;
        for (const std::string& t : found.onScreen) shown += (shown.empty() ? "" : ", ") + quote(t);
        fail("no control shows " + quote(s.text) + (found.why.empty() ? "" : ": " + found.why) +
             "; on screen: " + (shown.empty() ? "no text" : shown));
    }
    tapAt(*found.at);
}

void ScriptRunner::tapPoint(const Step& s) {
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // `at` is read without a test because parseTapPoint sets it for every tap-point step.
    Vec2 p = pointInBox(screen, *s.at);
    // At 800 by 600 the fractions 1 1 give 800, 0, which would be off screen, and become 799, 0.
    // Likewise 0 0 gives 0, 600 and becomes 0, 599.
    p = {std::min(p.x, screen.w - 1), std::min(p.y, screen.h - 1)};  // the far edges are one pixel in
    tapAt({std::max(p.x, 0.f), std::max(p.y, 0.f)});
}

// The frame takes the new shape, as a window resized by its user: the
// next frame lays out for it.
void ScriptRunner::resize(const Step& s) {
    // Without a renderer there is no surface to change, and only the Screen size is set.
    const bool resized = !renderer_ || (renderer_->offscreen() ? renderer_->resizeOffscreen(s.width, s.height)
                                                               : resizeWindow(renderer_->window(), s.width, s.height));
    if (!resized) fail("could not resize the frame to " + std::to_string(s.width) + "x" + std::to_string(s.height));
    // Set only after the surface took the size, so a refusal leaves Screen with its old values.
    Screen::setSize(s.width, s.height);
    frame();
}

void ScriptRunner::movePointer(Vec2 from, Vec2 to, double seconds) {
    // Half a second at 60 frames a second gives 30 moves. At least one is made, so a drag of 0
    // seconds still moves before it lets go.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * app_.targetFrameRate())));
    // Starts at 1 because the pointer is already at `from`; the last move has i equal to frames
    // and lands on `to`.
    for (int i = 1; i <= frames; ++i)
        pointer(PointerInput::Phase::Move, lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

// Down, a move each frame, up: a finger.
void ScriptRunner::dragBetween(Vec2 from, Vec2 to, double seconds) {
    pointer(PointerInput::Phase::Down, from);
    movePointer(from, to, seconds);
    pointer(PointerInput::Phase::Up, to);
}

void ScriptRunner::drag(const Step& s) {
    const Vec2 from = onScreenPoint(s.subject);
    // Both ends are worked out before the pointer goes down, so a missing target fails without
    // leaving a half-made drag.
    dragBetween(from, onScreenPoint(s.target), s.number);
}

void ScriptRunner::dragAt(const Step& s) {
    const Vec2 from = onScreenPoint(s.subject, *s.at);
    // The end is measured on the object's box as it was before the drag, even if the object then
    // moves along with the pointer.
    dragBetween(from, onScreenPoint(s.subject, s.to), s.number);
}

// Reference pixels are canvas units: scaled as the object's canvas is.
void ScriptRunner::dragBy(const Step& s) {
    const Vec2 from = onScreenPoint(s.subject);
    const RectTransform* rect = locate(s.subject).getComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    // An object without a canvas, such as a sprite, is moved in plain screen pixels.
    const float k = canvas ? canvas->scaleFactor() : 1.f;
    // y is turned round because scripts count down and the screen counts up: "by 100 40" at scale
    // 0.5 moves 50 to the right and 20 down, which is -20 in screen y.
    const Vec2 to = from + Vec2{s.to.x * k, -s.to.y * k};
    if (!onScreen(to)) fail("the drag of " + quote(s.subject) + " ends off screen (" + formatPoint(to) + ")");
    dragBetween(from, to, s.number);
}

void ScriptRunner::swipe(const Step& s) {
    const float width = static_cast<float>(Screen::width());
    const Vec2 from = s.subject.empty() ? Vec2{width / 2, Screen::height() / 2.f} : onScreenPoint(s.subject);
    // Covers 0.4 of the screen's width: on 1000 pixels a swipe right from 500 ends at 900. A swipe
    // left from 300 would end at -100 and is held at 0.
    const Vec2 to{std::clamp(from.x + static_cast<float>(s.direction) * width * kSwipeShareOfWidth, 0.f, width - 1),
                  from.y};
    dragBetween(from, to, kSwipeSeconds);
}

// Taps the field, as a child would, then types one code point a frame.
void ScriptRunner::type(const Step& s) {
    Object& o = locate(s.subject);
    InputField* found = o.getComponentInChildren<InputField>();
    if (!found) fail(quote(s.subject) + " has no active input field");
    // The frames run below may change or remove the field, so it is kept in a handle and tested
    // again after them.
    Handle<InputField> field(found);
    // Measured on the field itself, which may be a child of the named object and lie elsewhere
    // than its centre.
    const std::optional<Vec2> at = screenPointOf(found->object());
    if (!at || !onScreen(*at)) fail("the input field of " + quote(s.subject) + " is not on screen");
    pointer(PointerInput::Phase::Down, *at);
    pointer(PointerInput::Phase::Up, *at);
    if (!field || !field->isFocused()) fail("the input field of " + quote(s.subject) + " did not take the focus");
    // Whole code points, not bytes, so a character of several UTF-8 bytes arrives in one piece.
    // With an empty text the field is only tapped.
    for (size_t i = 0, n = codePointCount(s.text); i < n; ++i) {
        // Checked before each character, since the frame of the one before may have closed the
        // field or moved the focus; the rest would then go elsewhere.
        if (!field || !field->isFocused()) fail("the input field of " + quote(s.subject) + " lost the focus");
        Input::current().queueText(codePointSubstr(s.text, i, 1));
        frame();
    }
}

// Down one frame, up the next, as a real key press.
void ScriptRunner::key(const Step& s) {
    Input::current().queueKey({s.key, true});
    frame();
    Input::current().queueKey({s.key, false});
    frame();
}

void ScriptRunner::screenshot(const Step& s) {
    // A run can go without a renderer; this step is the one that cannot.
    if (!renderer_) fail("no renderer to take a screenshot");
    if (!renderer_->saveScreenshot(s.subject)) fail("could not save " + quote(s.subject));
}

void ScriptRunner::expectScene(const Step& s) {
    if (app_.activeSceneName() != s.subject)
        fail("expected scene " + quote(s.subject) + ", active is " + quote(app_.activeSceneName()));
}

void ScriptRunner::expectText(const Step& s) {
    // The text may sit on a child of the named object, so naming a button is enough to check its
    // label.
    const Text* t = locate(s.subject).getComponentInChildren<Text>(true);
    if (!t) fail(quote(s.subject) + " has no text");
    const std::string shown = t->plainText();
    if (shown != s.text) fail("text of " + quote(s.subject) + " is " + quote(shown) + ", expected " + quote(s.text));
}

void ScriptRunner::expectTextContains(const Step& s) {
    const Text* t = locate(s.subject).getComponentInChildren<Text>(true);
    if (!t) fail(quote(s.subject) + " has no text");
    const std::string shown = t->plainText();
    // An empty expected text is found in every string, so it only checks that the object has a
    // text at all.
    if (shown.find(s.text) == std::string::npos)
        fail("text of " + quote(s.subject) + " is " + quote(shown) + ", which does not contain " + quote(s.text));
}

void ScriptRunner::expectColour(const Step& s) {
    // An empty result means there is nothing to draw; a filled `why` means there is, but it is not
    // drawn. The two get separate messages.
    const std::optional<DrawnColour> d = drawnColourOf(locate(s.subject));
    if (!d) fail(quote(s.subject) + " has no image, sprite or label");
    if (!d->why.empty()) fail(quote(s.subject) + " is not drawn (" + d->why + ")");
    const Rgba shown = rgbaOf(d->colour);
    // With one step of play per channel, #FE8901FF passes for an expected #FF8800FF, while a
    // difference of 2 in any channel fails.
    if (!near(shown, s.colour))
        fail("colour of " + quote(s.subject) + " is " + hex(shown) + ", expected " + hex(s.colour));
}

void ScriptRunner::expectActive(const Step& s, bool active) {
    // locate() fails when there is no such object, so "expect inactive" does not pass for a
    // missing or misspelt name.
    if (locate(s.subject).activeInHierarchy() != active)
        fail(quote(s.subject) + " is " + (active ? "inactive" : "active") + ", expected " +
             (active ? "active" : "inactive"));
}

void ScriptRunner::expectPref(const Step& s) {
    PrefsStore& prefs = PrefsStore::current();
    const std::optional<PrefsStore::Type> type = prefs.typeOf(s.subject);
    // An unset key fails outright and is not compared with some default value.
    if (!type) fail("pref " + quote(s.subject) + " is not set");
    const PrefReading r = readPref(prefs, s.subject, *type, s.text);
    if (!r.equal) fail("pref " + quote(s.subject) + " is " + r.shown + ", expected " + r.expected);
}

void ScriptRunner::expectRows(const Step& s) {
    const std::filesystem::path file = Paths::current().data / kDatabaseFile;
    if (!std::filesystem::is_regular_file(file)) fail(std::string("no ") + kDatabaseFile + " in the data folder");
    int64_t rows = 0;
    try {
        // Opened read-only, so checking cannot alter the data it checks.
        db::Database database(file.string(), db::OpenMode::ReadOnly);
        const auto tables = database.query("select count(*) as n from sqlite_master where type = 'table' and name = ?",
                                           s.subject);
        // Asked first so that a missing table gets a plain message and not an SQL error. The name
        // must match in case, and a view is not counted as a table.
        if (tables[0].getInt64("n") == 0) fail("no table " + quote(s.subject) + " in " + kDatabaseFile);
        // A table name cannot be bound to a '?', so it is written into the statement as a quoted
        // identifier.
        rows = database.query("select count(*) as n from " + sqlIdentifier(s.subject))[0].getInt64("n");
    } catch (const db::DbError& e) {
        fail("cannot count the rows of " + quote(s.subject) + ": " + e.what());
    }
    const auto expected = static_cast<int64_t>(s.number);
    if (rows != expected)
        fail("table " + quote(s.subject) + " has " + std::to_string(rows) + " rows, expected " +
             std::to_string(expected));
}

// Every fault at once, so one run shows what a screen needs.
void ScriptRunner::expectLayout(std::string_view when) {
    // Comes before the check, so that the check looks at painted content where there is a
    // renderer.
    if (renderer_) renderer_->paintPending();
    const std::vector<LayoutFault> faults = checkLayout(app_, {intendedLayouts(), {}, renderer_});
    if (faults.empty()) return;
    std::string message = std::string(when) + std::to_string(faults.size()) + " layout fault(s) on " +
                          quote(app_.activeSceneName()) + ":";
    for (const LayoutFault& f : faults) message += "\n  " + describe(f);
    fail(message);
}

// The layout at rest, then with the pointer resting on each spot that
// changes when hovered; the pointer goes back where it was.
void ScriptRunner::expectLayoutHover() {
    // Faults at rest fail the step here, so the ones listed further down were found with the
    // pointer over something.
    expectLayout();
    const std::vector<HoverFault> faults = checkLayoutUnderPointer(app_, {intendedLayouts(), {}, renderer_});
    if (faults.empty()) return;
    std::string message = std::to_string(faults.size()) + " layout fault(s) under the pointer on " +
                          quote(app_.activeSceneName()) + ":";
    for (const HoverFault& f : faults) message += "\n  " + describe(f);
    fail(message);
}

// Runs frames until the app has arrived, for at most `seconds`. False means time ran out or the
// app quit.
bool ScriptRunner::settleOut(double seconds) {
    const WayOut& w = wayOut();
    const double until = app_.time().unscaledTime + seconds - kTimeEpsilon;
    for (;;) {
        // Tested before the clock, so 0 seconds is one look without a frame. While a load is
        // pending the app does not count as arrived.
        if (w.arrived && !app_.loadPending() && w.arrived(app_)) return true;
        if (app_.time().unscaledTime >= until || app_.quitRequested()) return false;
        frame();
    }
}

// Taps the first control that shows a text of the way out, over and over,
// until the run stands at a menu: a screen without a way out, or one whose
// way out leads nowhere, fails.
void ScriptRunner::expectWayOut() {
    const WayOut& w = wayOut();
    if (!w.arrived) fail("the app names no way out");
    std::string tapped;
    std::map<std::string, int> tries;  // taps of each text on each scene: one that leads nowhere is left
    for (int taps = 0;; ++taps) {
        // The first look takes no time: a run already at a menu passes without a tap. Later rounds
        // give the last tap time to take effect.
        if (settleOut(taps == 0 ? 0 : kWayOutSettle)) return;
        // Comes after settleOut, so the last allowed tap also gets its time to lead somewhere.
        if (taps == kWayOutTaps)
            fail("no menu reached from " + quote(app_.activeSceneName()) + " in " + std::to_string(taps) + " taps (" +
                 tapped + ")");
        std::optional<Vec2> at;
        std::string text, where;
        // Looks again every half second of app time, as a control may appear late. After a quit
        // settleOut returns at once without a frame, but `waited` still grows, so the loop ends.
        for (double waited = 0; !at; waited += 0.5) {
            const std::optional<OpenDialog> dialog = openDialog(app_);
            where = app_.activeSceneName() + (dialog ? "|" + dialog->object->name() : "");
            // An open dialog is answered first, with the leave texts as second choice; without one
            // the order is reversed. The lists are built anew each time, because a dialog may open
            // while waiting.
            std::vector<std::string> texts = dialog ? w.answers : w.leave;
            texts.insert(texts.end(), dialog ? w.leave.begin() : w.answers.begin(),
                         dialog ? w.leave.end() : w.answers.end());
            for (const std::string& t : texts)
                if (tries[where + "|" + t] < kWayOutTries && (at = controlShowing(app_, t).at)) {
                    text = t;
                    break;
                }
            if (at) break;
            if (waited >= kWayOutPatience) {
                std::string all;
                for (const std::string& t : texts) all += (all.empty() ? "" : ", ") + quote(t);
                fail("no way out on " + quote(app_.activeSceneName()) + (tapped.empty() ? "" : " after " + tapped) +
                     ": no control shows " + all);
            }
            if (settleOut(0.5)) return;
        }
        // The key holds scene, dialog if any, and text, so the same "OK" in two dialogs is counted
        // separately.
        ++tries[where + "|" + text];
        tapped += (tapped.empty() ? "" : ", ") + quote(text) + " on " + quote(app_.activeSceneName());
        tapAt(*at);
    }
}

}  // namespace engine::script
