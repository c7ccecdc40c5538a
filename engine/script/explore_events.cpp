#include "engine/script/explore_events.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/script/controls.h"
#include "engine/script/script_runner.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace engine::script {
namespace {

constexpr const char* kKeys[] = {"backspace", "delete", "enter", "return", "tab",  "escape", "left",
                                 "right",     "home",   "end",   "up",     "down", "space",  "a"};

// What a child types: words, accents, ñ, emoji, a long run, and the
// characters a keyboard gives a field beside letters.
constexpr const char* kWords[] = {"hola",        "Ana", "perro", "123",   "árbol",  "niño", "ñandú",
                                  "Ñ",           "sí",  "¿qué?", "¡ya!",  "ü",      "😀",    "👍🏽",
                                  "🐱‍👤", "x",   " ",     "  ",    "-",      "'",    "@#$%",
                                  "\\",          "\"",  "é",     "ÁÉÍÓÚ", "mañana", "中文", "a\tb"};

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

bool scriptName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; });
}

std::string word(std::string_view name) {
    const bool plain = std::none_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '#'; });
    return plain ? std::string(name) : scriptText(name);
}

bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
           p.y < static_cast<float>(Screen::height());
}

// The path of an object whose middle is on screen, for the steps that
// press at the middle; empty otherwise.
std::string centred(const App& app, const Object& o) {
    const std::optional<Vec2> p = screenPointOf(const_cast<Object&>(o));
    return p && onScreen(*p) ? scriptPathOf(app, o) : std::string();
}

// A screen point (y up) as fractions of the object's box from its top left.
std::string within(Object& o, Vec2 p) {
    const std::optional<Rect> box = screenBoxOf(o);
    if (!box || box->w <= 0 || box->h <= 0) return "0.50 0.50";
    const float fx = std::clamp((p.x - box->x) / box->w, 0.f, 1.f);
    const float fy = std::clamp(1 - (p.y - box->y) / box->h, 0.f, 1.f);
    return number(fx) + " " + number(fy);
}

}  // namespace

std::string scriptText(std::string_view text) {
    std::string out(1, '"');
    for (char c : text) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c == '\n' ? ' ' : c);
    }
    out.push_back('"');
    return out;
}

std::string scriptPathOf(const App& app, const Object& object) {
    std::vector<std::string_view> names;
    for (const Object* o = &object; o; o = o->parent()) {
        if (!scriptName(o->name())) return {};
        names.push_back(o->name());
    }
    std::string path;
    for (const std::string_view& n : names) {
        path = path.empty() ? std::string(n) : std::string(n) + "/" + path;
        if (findObject(app, path) == &object) return word(path);
    }
    return {};
}

EventPicker::EventPicker(uint64_t seed, std::vector<ScreenShape> shapes)
    : rng_(seed ^ 0x9E3779B97F4A7C15ull), leaveRng_(seed ^ 0xC2B2AE3D27D4EB4Full), shapes_(std::move(shapes)) {}

void EventPicker::leaveBy(std::string button, std::string yes) {
    leaveButton_ = std::move(button);
    leaveYes_ = std::move(yes);
}

int EventPicker::below(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

double EventPicker::between(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(rng_() >> 11) / static_cast<double>(1ull << 53);
}

bool EventPicker::chance(double p) { return between(0, 1) < p; }

std::string EventPicker::fraction() { return number(between(0.05, 0.95)); }

// Two fractions, x drawn first: the draws of one step are each a statement
// of their own, so every build draws them in the same order.
std::string EventPicker::fractions() {
    const std::string x = fraction();
    return x + " " + fraction();
}

std::string EventPicker::typed() {
    std::string text;
    if (chance(0.15)) {  // a long run, longer than any field expects
        for (int i = 0, n = 40 + below(80); i < n; ++i) text += kWords[below(static_cast<int>(std::size(kWords)))];
        return text;
    }
    for (int i = 0, n = 1 + below(4); i < n; ++i)
        text += std::string(i ? " " : "") + kWords[below(static_cast<int>(std::size(kWords)))];
    return text;
}

std::vector<std::string> EventPicker::tapSomething(const App& app) {
    std::vector<Touchable> all = touchables(app);
    std::erase_if(all, [](const Touchable& t) { return t.drags; });
    if (all.empty() || chance(0.12)) return {"tap-point " + fractions()};
    const Touchable& t = all[static_cast<size_t>(below(static_cast<int>(all.size())))];
    std::string point;
    const std::string tap = tapOn(app, t, &point);
    const std::string path = tap == point ? std::string() : tap.substr(4);
    const int kind = below(10);
    if (kind == 0) return {point, point};  // two taps where one was meant, at one place
    if (kind == 1 && !path.empty()) return {"press " + path, "wait " + number(between(0.5, 2)), "release"};
    return {kind < 5 ? tap : point};
}

// A tap on the control: at its middle by its path when that is on screen,
// else at a point drawn in the part of its box on screen (`point`: that
// point's tap, drawn either way).
std::string EventPicker::tapOn(const App& app, const Touchable& t, std::string* point) {
    const std::string path = centred(app, *t.object);
    const float fx = static_cast<float>(between(0.2, 0.8)), fy = static_cast<float>(between(0.2, 0.8));
    const Vec2 p{t.box.x + fx * t.box.w, t.box.y + fy * t.box.h};
    const std::string at = "tap-point " + number(p.x / static_cast<float>(Screen::width())) + " " +
                           number(1 - p.y / static_cast<float>(Screen::height()));
    if (point) *point = at;
    return path.empty() ? at : "tap " + path;
}

std::vector<std::string> EventPicker::followUp(const App& app, std::string_view tapped) {
    constexpr double kHurried = 0.3, kListens = 0.35;
    if (leaveTapped_ || !leavePlan_.empty()) return {};
    if (chance(kHurried)) return hurried(app, tapped);
    if (chance(kListens)) return {"wait-rest " + number(between(4, 12))};
    return {};
}

std::vector<std::string> EventPicker::hurried(const App& app, std::string_view tapped) {
    std::vector<Touchable> others = touchables(app);
    std::erase_if(others, [&](const Touchable& t) {
        return t.drags || (!tapped.starts_with("tap-point") && tapped.substr(4) == centred(app, *t.object));
    });
    // Mostly one of those the tap set moving (a page sliding away), when any.
    std::vector<Touchable> moving = others;
    std::erase_if(moving, [&](const Touchable& t) {
        const auto was = std::find_if(shown_.begin(), shown_.end(),
                                      [&](const Touchable& s) { return s.object == t.object; });
        return was == shown_.end() || (was->box.x == t.box.x && was->box.y == t.box.y);
    });
    if (!moving.empty() && chance(0.7)) others = moving;
    if (others.empty()) return {};
    const Touchable& t = others[static_cast<size_t>(below(static_cast<int>(others.size())))];
    const std::string wait = "wait " + number(between(0.02, 0.1));
    // At a point of the screen: a control gliding away may be off it by then.
    std::string point;
    tapOn(app, t, &point);
    return {wait, point};
}

std::vector<std::string> EventPicker::dragSomething(const App& app) {
    const std::vector<Touchable> all = touchables(app);
    std::vector<const Touchable*> draggable;
    for (const Touchable& t : all)
        if (t.drags) draggable.push_back(&t);
    const std::string seconds = number(between(0.1, 1.2));
    if (!all.empty() && (draggable.empty() || chance(0.3))) {  // a control dragged onto another
        const Touchable& a = all[static_cast<size_t>(below(static_cast<int>(all.size())))];
        const Touchable& b = all[static_cast<size_t>(below(static_cast<int>(all.size())))];
        const std::string from = centred(app, *a.object), to = centred(app, *b.object);
        if (!from.empty() && !to.empty()) return {"drag " + from + " to " + to + " " + seconds};
    }
    if (draggable.empty()) return {chance(0.5) ? "swipe left" : "swipe right"};
    const Touchable& d = *draggable[static_cast<size_t>(below(static_cast<int>(draggable.size())))];
    const std::string path = scriptPathOf(app, *d.object);
    if (path.empty()) return {chance(0.5) ? "swipe left" : "swipe right"};
    // Within the part of it on screen: along it, as a pager is turned, or anywhere.
    const Rect& b = d.box;
    auto point = [&](double fx, double fy) {
        return Vec2{b.x + static_cast<float>(fx) * b.w, b.y + b.h - static_cast<float>(fy) * b.h};
    };
    Vec2 from, to;
    if (chance(0.6)) {
        const double y = between(0.2, 0.8);
        const bool left = chance(0.5);
        from = point(left ? 0.85 : 0.15, y);
        to = point(left ? 0.15 : 0.85, y);
    } else {
        for (Vec2* end : {&from, &to}) {
            const double fx = between(0.05, 0.95);
            *end = point(fx, between(0.05, 0.95));
        }
    }
    return {"drag " + path + " at " + within(*d.object, from) + " to " + within(*d.object, to) + " " + seconds};
}

std::vector<std::string> EventPicker::typeSomething(const App& app) {
    std::vector<const Object*> fields;
    const EventSystem* events = EventSystem::current();
    for (const Touchable& t : touchables(app)) {
        const auto* f = t.object->getComponent<InputField>();
        const std::optional<Vec2> at = screenPointOf(*t.object);
        // The step taps the field's middle: it must reach the field.
        if (!f || !f->isInteractable() || !at || !onScreen(*at) || !events) continue;
        if (const Object* hit = events->raycast(*at); hit && inside(*hit, *t.object)) fields.push_back(t.object);
    }
    if (fields.empty()) return {"key " + std::string(kKeys[below(static_cast<int>(std::size(kKeys)))])};
    const std::string path = scriptPathOf(app, *fields[static_cast<size_t>(below(static_cast<int>(fields.size())))]);
    if (path.empty()) return {"key backspace"};
    std::vector<std::string> lines{"type " + path + " " + scriptText(typed())};
    while (chance(0.3)) lines.push_back("key " + std::string(kKeys[below(static_cast<int>(std::size(kKeys)))]));
    return lines;
}

std::vector<std::string> EventPicker::resize() {
    std::vector<ScreenShape> others;
    for (const ScreenShape& s : shapes_)
        if (s.width != Screen::width() || s.height != Screen::height()) others.push_back(s);
    if (others.empty()) return {"wait 0.5"};
    const ScreenShape& s = others[static_cast<size_t>(below(static_cast<int>(others.size())))];
    return {"resize " + std::to_string(s.width) + "x" + std::to_string(s.height)};
}

// The tap of a leave step, when what it taps shows now; else nothing
// (the screen went on), and the rest of the plan is dropped.
std::vector<std::string> EventPicker::leaveStep(const App& app) {
    const LeaveStep step = leavePlan_.front();
    leavePlan_.erase(leavePlan_.begin());
    const std::vector<Touchable> all = touchables(app);
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const Touchable& t) { return t.object->name() == step.name && !t.drags; });
    const std::string path = it == all.end() ? std::string() : scriptPathOf(app, *it->object);
    if (path.empty()) {
        leavePlan_.clear();
        return {};
    }
    leaveTapped_ = true;
    return {"tap " + path, "wait " + number(step.waitAfter)};
}

// Leaving, drawn while the leave button shows: the button, a moment for the
// dialog to open, "Sí", each an event of its own played only if what it
// taps shows by then; half of the time after a tap on a control and a wait
// of up to a page's feedback.
std::vector<std::string> EventPicker::leaveNow(const App& app) {
    constexpr double kChance = 0.015;
    if (!leavePlan_.empty()) return leaveStep(app);
    if (leaveButton_.empty()) return {};
    const std::vector<Touchable> all = touchables(app);
    if (std::none_of(all.begin(), all.end(),
                     [&](const Touchable& t) { return t.object->name() == leaveButton_ && !t.drags; }))
        return {};
    auto draw = [this](double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(leaveRng_() >> 11) / static_cast<double>(1ull << 53);
    };
    if (draw(0, 1) >= kChance) return {};
    const bool answerFirst = draw(0, 1) < 0.5;
    const double feedback = draw(0.05, 2.5), opening = draw(0.35, 1.2), after = draw(0.05, 0.6);
    leavePlan_ = {{leaveButton_, opening}, {leaveYes_, after}};
    if (!answerFirst) return leaveStep(app);
    std::vector<std::string> lines = tapSomething(app);
    lines.push_back("wait " + number(feedback));
    return lines;
}

std::vector<std::string> EventPicker::next(const App& app) {
    leaveTapped_ = false;
    shown_ = touchables(app);
    std::vector<std::string> lines = leaveNow(app);
    if (!lines.empty()) return lines;
    const int roll = below(100);
    if (roll < 55)
        lines = tapSomething(app);
    else if (roll < 70)
        lines = dragSomething(app);
    else if (roll < 80)
        lines = typeSomething(app);
    else if (roll < 82)
        lines = resize();
    else if (roll < 92)
        lines = {"wait " + number(chance(0.2) ? between(4, 12) : between(0.2, 3))};
    else
        lines = {"key " + std::string(kKeys[below(static_cast<int>(std::size(kKeys)))])};
    // A child's pace: a moment between one touch and the next.
    if (!lines.front().starts_with("wait")) lines.push_back("wait " + number(between(0.05, 0.6)));
    return lines;
}

}  // namespace engine::script
