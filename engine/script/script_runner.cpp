#include "engine/script/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/db/sqlite.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_store.h"
#include "engine/text/number_format.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"

namespace engine::script {
namespace {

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
    const Object* at = &o;
    for (auto it = names.rbegin(); it != names.rend(); ++it, at = at->parent())
        if (!at || at->name() != *it) return false;
    return true;
}

bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
           p.y < static_cast<float>(Screen::height());
}

template <class T>
bool parseWhole(const std::string& s, T& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::string formatFloat(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A stored preference as the script shows it, and whether it equals the
// expected value read as the stored type.
struct PrefReading {
    std::string shown, expected;
    bool equal = false;
};

PrefReading readPref(PrefsStore& prefs, const std::string& key, PrefsStore::Type type, const std::string& expected) {
    switch (type) {
        case PrefsStore::Type::Int: {
            const int v = prefs.getInt(key);
            long e = 0;
            return {std::to_string(v), expected, parseWhole(expected, e) && e == v};
        }
        case PrefsStore::Type::Float: {
            const float v = prefs.getFloat(key);
            const std::optional<float> e = parseFloatInvariant(expected);
            const bool near = e && std::fabs(v - *e) <= 1e-5f * std::max(1.f, std::fabs(*e));
            return {formatFloat(v), expected, near};
        }
        case PrefsStore::Type::Text: break;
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

std::string summaryLine(const Result& r) {
    if (!r.ok()) return "script: line " + std::to_string(r.failedLine) + ": " + r.message;
    return "script: " + std::to_string(r.steps) + " steps, " + std::to_string(r.checks) + " checks passed";
}

std::string summaryLine(const ParseError& e) {
    if (e.line() <= 0) return std::string("script: ") + e.what();
    return "script: line " + std::to_string(e.line()) + ": " + e.what();
}

Object* findObject(const App& app, std::string_view path) {
    const std::vector<std::string_view> names = splitPath(path);
    Object* active = nullptr;
    Object* inactive = nullptr;
    app.forEachObject([&](Object& o) {
        if (active || !o.alive() || !matchesPath(o, names)) return;
        if (o.activeInHierarchy())
            active = &o;
        else if (!inactive)
            inactive = &o;
    });
    return active ? active : inactive;
}

std::optional<Vec2> screenPointOf(Object& o) {
    if (auto* r = o.getComponent<RectTransform>()) return r->screenCenter();
    if (o.getComponent<SpriteRenderer>())
        if (const Camera* cam = Camera::main()) return cam->worldToScreen(o.worldPosition()).xy();
    return std::nullopt;
}

Result ScriptRunner::run(const Script& script) {
    Result result;
    pressed_ = false;
    pointerAt_ = {Screen::width() / 2.f, Screen::height() / 2.f};
    for (const Step& step : script.steps) {
        try {
            if (app_.quitRequested()) fail("the app quit before this step");
            perform(step);
        } catch (const std::exception& e) {
            result.failedLine = step.line;
            result.message = dynamic_cast<const StepFailed*>(&e) ? e.what() : std::string("the app threw: ") + e.what();
            return result;
        }
        ++result.steps;
        if (step.isCheck()) ++result.checks;
    }
    return result;
}

void ScriptRunner::perform(const Step& s) {
    switch (s.op) {
        case Op::Wait: return runFor(s.number);
        case Op::WaitScene: return waitScene(s);
        case Op::Tap: return tap(s.subject);
        case Op::Press:
            pointer(PointerInput::Phase::Down, onScreenPoint(s.subject));
            pressed_ = true;
            return;
        case Op::Release:
            if (!pressed_) fail("nothing is pressed");
            return pointer(PointerInput::Phase::Up, pointerAt_);
        case Op::Drag: return drag(s);
        case Op::Swipe: return swipe(s);
        case Op::Type: return type(s);
        case Op::Key: return key(s);
        case Op::Screenshot: return screenshot(s);
        case Op::ExpectScene: return expectScene(s);
        case Op::ExpectText: return expectText(s);
        case Op::ExpectActive: return expectActive(s, true);
        case Op::ExpectInactive: return expectActive(s, false);
        case Op::ExpectPref: return expectPref(s);
        case Op::ExpectRows: return expectRows(s);
    }
}

void ScriptRunner::frame() { app_.step(app_.frameDt()); }

void ScriptRunner::runFor(double seconds) {
    const double until = app_.time().unscaledTime + seconds - kTimeEpsilon;
    while (app_.time().unscaledTime < until && !app_.quitRequested()) frame();
}

void ScriptRunner::waitScene(const Step& s) {
    const double until = app_.time().unscaledTime + s.number - kTimeEpsilon;
    while (app_.activeSceneName() != s.subject) {
        if (app_.quitRequested()) fail("the app quit before scene " + quote(s.subject));
        if (app_.time().unscaledTime >= until)
            fail("scene " + quote(s.subject) + " not reached in " + formatFloat(s.number) + " s (active: " +
                 quote(app_.activeSceneName()) + ")");
        frame();
    }
}

Object& ScriptRunner::locate(const std::string& path) {
    Object* o = findObject(app_, path);
    if (!o) fail("no object " + quote(path));
    return *o;
}

Vec2 ScriptRunner::onScreenPoint(const std::string& path) {
    Object& o = locate(path);
    if (!o.activeInHierarchy()) fail(quote(path) + " is not active");
    const std::optional<Vec2> p = screenPointOf(o);
    if (!p) fail(quote(path) + " has no rect or sprite");
    if (!onScreen(*p))
        fail(quote(path) + " is not on screen (centre at " + formatFloat(p->x) + ", " + formatFloat(p->y) + ")");
    return *p;
}

// One pointer event, one frame.
void ScriptRunner::pointer(PointerInput::Phase phase, Vec2 at) {
    Input::instance().queuePointer({phase, 0, at});
    pointerAt_ = at;
    if (phase == PointerInput::Phase::Up) pressed_ = false;
    frame();
}

void ScriptRunner::tap(const std::string& path) {
    const Vec2 at = onScreenPoint(path);
    pointer(PointerInput::Phase::Down, at);
    pointer(PointerInput::Phase::Up, at);
}

void ScriptRunner::movePointer(Vec2 from, Vec2 to, double seconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * app_.targetFrameRate())));
    for (int i = 1; i <= frames; ++i)
        pointer(PointerInput::Phase::Move, lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

void ScriptRunner::drag(const Step& s) {
    const Vec2 from = onScreenPoint(s.subject);
    const Vec2 to = onScreenPoint(s.target);
    pointer(PointerInput::Phase::Down, from);
    movePointer(from, to, s.number);
    pointer(PointerInput::Phase::Up, to);
}

void ScriptRunner::swipe(const Step& s) {
    const float width = static_cast<float>(Screen::width());
    const Vec2 from = s.subject.empty() ? Vec2{width / 2, Screen::height() / 2.f} : onScreenPoint(s.subject);
    const Vec2 to{std::clamp(from.x + static_cast<float>(s.direction) * width * kSwipeShareOfWidth, 0.f, width - 1),
                  from.y};
    pointer(PointerInput::Phase::Down, from);
    movePointer(from, to, kSwipeSeconds);
    pointer(PointerInput::Phase::Up, to);
}

// Taps the field, as a child would, then types one code point a frame.
void ScriptRunner::type(const Step& s) {
    Object& o = locate(s.subject);
    InputField* found = o.getComponentInChildren<InputField>();
    if (!found) fail(quote(s.subject) + " has no active input field");
    Handle<InputField> field(found);
    const std::optional<Vec2> at = screenPointOf(found->object());
    if (!at || !onScreen(*at)) fail("the input field of " + quote(s.subject) + " is not on screen");
    pointer(PointerInput::Phase::Down, *at);
    pointer(PointerInput::Phase::Up, *at);
    if (!field || !field->isFocused()) fail("the input field of " + quote(s.subject) + " did not take the focus");
    for (size_t i = 0, n = codePointCount(s.text); i < n; ++i) {
        if (!field || !field->isFocused()) fail("the input field of " + quote(s.subject) + " lost the focus");
        Input::instance().queueText(codePointSubstr(s.text, i, 1));
        frame();
    }
}

// Down one frame, up the next, as a real key press.
void ScriptRunner::key(const Step& s) {
    Input::instance().queueKey({s.key, true});
    frame();
    Input::instance().queueKey({s.key, false});
    frame();
}

void ScriptRunner::screenshot(const Step& s) {
    if (!renderer_) fail("no renderer to take a screenshot");
    if (!renderer_->saveScreenshot(s.subject)) fail("could not save " + quote(s.subject));
}

void ScriptRunner::expectScene(const Step& s) {
    if (app_.activeSceneName() != s.subject)
        fail("expected scene " + quote(s.subject) + ", active is " + quote(app_.activeSceneName()));
}

void ScriptRunner::expectText(const Step& s) {
    const Text* t = locate(s.subject).getComponentInChildren<Text>(true);
    if (!t) fail(quote(s.subject) + " has no text");
    const std::string shown = t->plainText();
    if (shown != s.text) fail("text of " + quote(s.subject) + " is " + quote(shown) + ", expected " + quote(s.text));
}

void ScriptRunner::expectActive(const Step& s, bool active) {
    if (locate(s.subject).activeInHierarchy() != active)
        fail(quote(s.subject) + " is " + (active ? "inactive" : "active") + ", expected " +
             (active ? "active" : "inactive"));
}

void ScriptRunner::expectPref(const Step& s) {
    PrefsStore& prefs = PrefsStore::current();
    const std::optional<PrefsStore::Type> type = prefs.typeOf(s.subject);
    if (!type) fail("pref " + quote(s.subject) + " is not set");
    const PrefReading r = readPref(prefs, s.subject, *type, s.text);
    if (!r.equal) fail("pref " + quote(s.subject) + " is " + r.shown + ", expected " + r.expected);
}

void ScriptRunner::expectRows(const Step& s) {
    const std::filesystem::path file = Paths::current().data / kDatabaseFile;
    if (!std::filesystem::is_regular_file(file)) fail(std::string("no ") + kDatabaseFile + " in the data folder");
    int64_t rows = 0;
    try {
        db::Database database(file.string(), db::OpenMode::ReadOnly);
        const auto tables = database.query("select count(*) as n from sqlite_master where type = 'table' and name = ?",
                                           s.subject);
        if (tables[0].getInt64("n") == 0) fail("no table " + quote(s.subject) + " in " + kDatabaseFile);
        rows = database.query("select count(*) as n from " + sqlIdentifier(s.subject))[0].getInt64("n");
    } catch (const db::DbError& e) {
        fail("cannot count the rows of " + quote(s.subject) + ": " + e.what());
    }
    const auto expected = static_cast<int64_t>(s.number);
    if (rows != expected)
        fail("table " + quote(s.subject) + " has " + std::to_string(rows) + " rows, expected " +
             std::to_string(expected));
}

}  // namespace engine::script
