/*
 * Rests the pointer on each spot that reacts to hovering and gathers the layout faults that show
 * only then. `hoverSpots` finds the spots by walking the UI, and `checkLayoutUnderPointer` visits
 * them, after first noting the faults, labels and frame of the screen as it stands. Each visit
 * steps the app for real, so its time moves on and whatever is running keeps running. Without a
 * current EventSystem both return an empty list.
 */
#include "engine/script/hover_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/frame/frame_builder.h"
#include "engine/input/input.h"
#include "engine/script/controls.h"
#include "engine/script/script_runner.h"
#include "engine/ui/event_system.h"
#include "engine/ui/events.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

constexpr float kSeenAlpha = 0.1f;  // a fainter label is not seen, as the layout check reads it
// Slack for summed frame times: a sum a hair short of the target would otherwise cost one more
// frame.
constexpr double kTimeEpsilon = 1e-9;

Rect screenRect() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// The overlap of two boxes. Boxes that only touch have none: x 0 to 10 against 10 to 20 gives x0 =
// x1 = 10.
std::optional<Rect> cut(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// An object counts as within itself, and null is within nothing, so a raycast that hits nothing
// fails the test.
bool within(const Object* o, const Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// The far edges are outside: on a screen 1280 wide, x = 1280 is already off it.
bool inside(Vec2 p, const Rect& r) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

// The middle of the object's box as seen, and the spots its components name.
std::vector<Vec2> spotsOf(const UiVisit& v) {
    std::vector<Vec2> out;
    if (std::optional<Rect> box = script::screenBoxOf(v.object)) {
        // The middle is taken after cutting: a box from x -100 to 200 is seen from 0 to 200, so
        // its spot is at x 100, not 50.
        std::optional<Rect> seen = cut(*box, screenRect());
        if (seen && v.clip) seen = cut(*seen, *v.clip);
        if (seen) out.push_back(seen->center());
    }
    for (const auto& c : v.object.components())
        if (const auto* s = dynamic_cast<const IHoverSpots*>(c.get()); s && c->enabled())
            for (Vec2 p : s->hoverSpots()) out.push_back(p);
    return out;
}

// The labels drawn now, by object.
std::set<const Object*> shownLabels(const App& app) {
    std::set<const Object*> out;
    walkUi(app, [&](const UiVisit& v) {
        for (const Text* t : v.object.getComponents<Text>())
            if (t->enabled() && !t->text.empty() && v.alpha * t->drawColor().a >= kSeenAlpha) out.insert(&v.object);
    });
    return out;
}

std::vector<DrawCommand> drawn(const App& app) {
    DrawList list;
    buildFrame(app, list);
    return list.commands();
}

std::string pathOrNothing(const Object* o) { return o ? objectPath(*o) : "nothing"; }

// Pointer 0 moves to `at` and rests there for `seconds`.
void restPointer(App& app, Vec2 at, double seconds) {
    // The move is only queued; the loop below steps at least once, even for zero seconds, so that
    // a frame runs after it.
    Input::current().queuePointer({PointerInput::Phase::Move, 0, at});
    const double until = app.time().unscaledTime + seconds - kTimeEpsilon;
    do app.step(app.frameDt());
    while (app.time().unscaledTime < until && !app.quitRequested());
}

// A hover that holds: the pointer, resting, hits the same object frame
// after frame (a tooltip drawn under the pointer that takes hits would
// hide itself and show again).
std::optional<LayoutFault> unsteady(App& app, const HoverSpot& s) {
    const EventSystem* events = EventSystem::current();
    // Hits are compared by path, and a miss counts as "nothing", so going from an object to a miss
    // is unsteady too.
    const std::string first = pathOrNothing(events->raycast(s.at));
    for (int i = 0; i < kSteadyFrames && !app.quitRequested(); ++i) {
        app.step(app.frameDt());
        const std::string now = pathOrNothing(events->raycast(s.at));
        if (now != first) {
            // Pointer points have y up and the fault's box y down: on a screen 720 high, y 700
            // gives a 2 by 2 box with its top at 19.
            const Rect box{s.at.x - 1, static_cast<float>(Screen::height()) - s.at.y - 1, 2, 2};
            return LayoutFault{LayoutRule::HoverUnsteady, s.object, now, box,
                               "a resting pointer hits " + first + ", then " + now};
        }
    }
    return std::nullopt;
}

// Box and wording are left out, so the same pair at fault in a slightly different place is still
// one fault.
bool sameFault(const LayoutFault& a, const LayoutFault& b) {
    return a.rule == b.rule && a.object == b.object && a.other == b.other;
}

}  // namespace

std::vector<HoverSpot> hoverSpots(const App& app) {
    std::vector<HoverSpot> out;
    const EventSystem* events = EventSystem::current();
    if (!events) return out;
    walkUi(app, [&](const UiVisit& v) {
        if (!v.blocksRaycasts) return;
        const auto& cs = v.object.components();
        if (std::none_of(cs.begin(), cs.end(), [](const auto& c) { return takesHover(*c); })) return;
        // A spot is kept only if a raycast there lands on the object or a descendant; one covered
        // by something else could not be hovered.
        for (Vec2 p : spotsOf(v))
            if (inside(p, screenRect()) && (!v.clip || inside(p, *v.clip)) && within(events->raycast(p), v.object))
                out.push_back({p, objectPath(v.object)});
    });
    return out;
}

std::vector<HoverFault> checkLayoutUnderPointer(App& app, const LayoutCheck& check, double settle) {
    EventSystem* events = EventSystem::current();
    if (!events) return {};
    // All of this is read before the pointer moves; it is what each hovered screen is compared
    // with.
    const std::vector<LayoutFault> atRest = checkLayout(app, check);
    const std::set<const Object*> restLabels = shownLabels(app);
    const std::optional<Vec2> was = events->pointerPosition(0);
    // Starting with the resting frame means a hover that changes nothing drawn needs no layout
    // check.
    std::vector<std::vector<DrawCommand>> checked{drawn(app)};
    std::vector<HoverFault> out;
    auto add = [&](const HoverSpot& s, const LayoutFault& f) {
        // Faults already there at rest are dropped. One met again at a later spot only raises the
        // count and keeps the first spot.
        if (std::any_of(atRest.begin(), atRest.end(), [&](const LayoutFault& r) { return sameFault(r, f); })) return;
        auto it = std::find_if(out.begin(), out.end(), [&](const HoverFault& h) { return sameFault(h.fault, f); });
        if (it != out.end())
            ++it->spots;
        else
            out.push_back({s, 1, f});
    };
    // The spots are gathered once, before the first move, and hold points and paths rather than
    // pointers to objects.
    for (const HoverSpot& s : hoverSpots(app)) {
        restPointer(app, s.at, settle);
        if (app.quitRequested()) break;
        // Runs before the frame comparison because a flickering hover can happen to end on a frame
        // already checked. It steps the app too, so the frame built next is the one after those
        // steps.
        if (std::optional<LayoutFault> f = unsteady(app, s)) add(s, *f);
        // A frame drawn as one already checked has the same faults.
        std::vector<DrawCommand> frame = drawn(app);
        if (std::find(checked.begin(), checked.end(), frame) != checked.end()) continue;
        checked.push_back(std::move(frame));
        // A fresh copy for each spot, so labels brought up by one hover are not passed on to the
        // next.
        LayoutCheck c = check;
        for (const Object* l : shownLabels(app))
            if (!restLabels.contains(l)) c.shownByPointer.push_back(l);
        for (const LayoutFault& f : checkLayout(app, c)) add(s, f);
    }
    // Where it rested before; a pointer that was nowhere rests off the screen.
    if (!app.quitRequested()) restPointer(app, was.value_or(Vec2{-1, -1}), settle);
    return out;
}

std::string describe(const HoverFault& f) {
    const auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    // The y printed counts down from the top: a spot at y 700 on a screen 720 high reads y 20.
    return "with the pointer on " + f.spot.object + " (x " + n(f.spot.at.x) + ", y " +
           n(static_cast<float>(Screen::height()) - f.spot.at.y) +
           (f.spots > 1 ? "; " + std::to_string(f.spots) + " spots" : "") + "): " + describe(f.fault);
}

}  // namespace engine
