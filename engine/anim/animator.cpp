/*
 * Plays keyframe clips on objects and their children. In the animation phase the app's registered
 * animators are walked in waking order, and those that are active and not held advance: the clock
 * moves, sampled track values are written, then the events crossed are fired. Handlers and
 * active-flag writes can run any code, so a serial number that changes with the state tells a
 * running advance when to stop. The same registry answers the app's wake test, so the conditions
 * in the walk and in that test have to agree.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"

namespace engine {
namespace {

// Tolerance on clip times: frame times summed in floating point land a hair
// before or after a key or event time.
constexpr double kTimeEps = 1e-4;
// A long stall over a short looping clip fires its events this many times at most.
constexpr int kMaxLoopsPerAdvance = 64;

// Animators of each app, in the order they woke. Slots of animators that go
// away during a walk are cleared and removed after it.
struct Registry {
    std::vector<Animator*> list;
    // A depth rather than a flag, so that a walk started inside another is counted too.
    int walking = 0;
};

std::unordered_map<const App*, Registry>& registries() {
    static std::unordered_map<const App*, Registry> all;
    return all;
}

// An animator whose scene's time is held behind a question stands where it is.
void advanceAll(App& app) {
    Registry& r = registries()[&app];
    const float dt = static_cast<float>(app.time().deltaTime);
    ++r.walking;
    const size_t n = r.list.size();  // animators woken during the walk wait for the next frame
    // Walks by index because a handler may wake a new animator, and the push_back that follows can
    // reallocate the list.
    for (size_t i = 0; i < n; ++i) {
        Animator* a = r.list[i];
        if (!a || !a->isActiveAndEnabled() || app.held(a->object())) continue;
        // Held while its events run: a handler may load a scene at once.
        auto self = a->sharedSelf();
        auto owner = a->object().sharedSelf();
        a->advance(dt);
    }
    // Only the outermost walk compacts the list; doing it under an outer walk would shift slots
    // that walk has yet to visit.
    if (--r.walking == 0) std::erase(r.list, nullptr);
}

const char* propertyName(AnimProperty p) {
    switch (p) {
        case AnimProperty::PosX:
            return "PosX";
        case AnimProperty::PosY:
            return "PosY";
        case AnimProperty::ScaleX:
            return "ScaleX";
        case AnimProperty::ScaleY:
            return "ScaleY";
        case AnimProperty::RotZ:
            return "RotZ";
        case AnimProperty::ColorR:
            return "ColorR";
        case AnimProperty::ColorG:
            return "ColorG";
        case AnimProperty::ColorB:
            return "ColorB";
        case AnimProperty::ColorA:
            return "ColorA";
        case AnimProperty::GroupAlpha:
            return "GroupAlpha";
        case AnimProperty::Active:
            return "Active";
        case AnimProperty::RaycastTarget:
            return "RaycastTarget";
        case AnimProperty::Sprite:
            return "Sprite";
        case AnimProperty::SizeX:
            return "SizeX";
        case AnimProperty::SizeY:
            return "SizeY";
    }
    return "?";
}

// Points into c, so the result lives no longer than c does. Anything but red, green and blue
// yields alpha, so callers must pass colour properties only.
float* colorChannel(Color& c, AnimProperty p) {
    switch (p) {
        case AnimProperty::ColorR:
            return &c.r;
        case AnimProperty::ColorG:
            return &c.g;
        case AnimProperty::ColorB:
            return &c.b;
        default:
            return &c.a;
    }
}

// A RectTransform takes precedence: objects that have one keep their localPosition untouched, and
// the rect is flagged as changed. The result is true in both cases because the transform is there
// to fall back on.
bool writePosition(Object& o, AnimProperty p, float v) {
    const bool x = p == AnimProperty::PosX;
    if (auto* rt = o.getComponent<RectTransform>()) {
        (x ? rt->anchoredPosition.x : rt->anchoredPosition.y) = v;
        rt->changed = true;
    } else {
        (x ? o.transform.localPosition.x : o.transform.localPosition.y) = v;
    }
    return true;
}

bool writeSize(Object& o, AnimProperty p, float v) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) return false;
    (p == AnimProperty::SizeX ? rt->sizeDelta.x : rt->sizeDelta.y) = v;
    rt->changed = true;
    return true;
}

bool writeColor(Object& o, AnimProperty p, float v) {
    if (auto* g = o.getComponent<Graphic>()) {
        *colorChannel(g->color, p) = v;
        return true;
    }
    if (auto* s = o.getComponent<SpriteRenderer>()) {
        *colorChannel(s->color, p) = v;
        return true;
    }
    return false;
}

// The value is rounded to an index and clamped to the list: with two names, 5 picks index 1. An
// empty list is refused first, since its last index would be -1 and std::clamp needs a lower bound
// no greater than the upper.
bool writeSprite(Object& o, const AnimTrack& t, float v) {
    if (t.sprites.empty()) return false;
    const auto last = static_cast<long>(t.sprites.size()) - 1;
    const std::string& name = t.sprites[static_cast<size_t>(std::clamp(std::lround(v), 0L, last))];
    if (auto* img = o.getComponent<Image>()) {
        img->sprite = name;
        return true;
    }
    if (auto* s = o.getComponent<SpriteRenderer>()) {
        s->sprite = name;
        return true;
    }
    return false;
}

// Writes one sampled value; false when the target lacks the component.
bool writeProperty(Object& o, const AnimTrack& t, float v) {
    switch (t.property) {
        case AnimProperty::PosX:
        case AnimProperty::PosY:
            return writePosition(o, t.property, v);
        case AnimProperty::ScaleX:
            o.transform.localScale.x = v;
            return true;
        case AnimProperty::ScaleY:
            o.transform.localScale.y = v;
            return true;
        case AnimProperty::RotZ:
            o.transform.localRotationZ = v;
            return true;
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
        case AnimProperty::ColorA:
            return writeColor(o, t.property, v);
        case AnimProperty::GroupAlpha: {
            auto* g = o.getComponent<CanvasGroup>();
            if (g) g->alpha = v;
            return g != nullptr;
        }
        case AnimProperty::Active:
            o.setActive(v >= 0.5f);
            return true;
        case AnimProperty::RaycastTarget: {
            auto* g = o.getComponent<Graphic>();
            if (g) g->raycastTarget = v >= 0.5f;
            return g != nullptr;
        }
        case AnimProperty::Sprite:
            return writeSprite(o, t, v);
        case AnimProperty::SizeX:
        case AnimProperty::SizeY:
            return writeSize(o, t.property, v);
    }
    return false;
}

}  // namespace

// ---- clips ------------------------------------------------------------------

bool isStepProperty(AnimProperty p) {
    return p == AnimProperty::Active || p == AnimProperty::RaycastTarget || p == AnimProperty::Sprite;
}

// Needs keys sorted by time. The search finds the first key later than the time, so a key counts
// as reached exactly at its time. With keys (0, 0) and (1, 10), time 0.4 gives 0.4 of the way, 4.
// A step track with keys at 0.5 and 0.8 still returns the first one's value at 0.7. A track
// without keys samples as 0.
float sampleTrack(const AnimTrack& t, float time) {
    const auto& k = t.keys;
    if (k.empty()) return 0;
    if (time <= k.front().time) return k.front().value;
    auto next = std::upper_bound(k.begin(), k.end(), time, [](float v, const Keyframe& key) { return v < key.time; });
    if (next == k.end()) return k.back().value;
    auto prev = next - 1;
    if (isStepProperty(t.property)) return prev->value;
    const float span = next->time - prev->time;
    return span > 0 ? lerp(prev->value, next->value, (time - prev->time) / span) : next->value;
}

// The stable sort keeps keys of equal time in the order given. Length can grow here but not
// shrink: a last key at 0.5 leaves a 1 s clip at 1 s.
AnimClip& AnimClip::track(std::string path, AnimProperty p, std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (!keys.empty()) length = std::max(length, keys.back().time);
    tracks.push_back({std::move(path), p, std::move(keys), {}});
    return *this;
}

AnimClip& AnimClip::sprites(std::string path, std::vector<Keyframe> keys, std::vector<std::string> names) {
    track(std::move(path), AnimProperty::Sprite, std::move(keys));
    tracks.back().sprites = std::move(names);
    return *this;
}

// Inserts behind events of the same time, so adding B at 0.5, A at 0.2 and C at 0.5 yields A, B,
// C. The search relies on the list being sorted already.
AnimClip& AnimClip::event(float time, std::string handler) {
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimEvent& e) { return t < e.time; });
    events.insert(at, {time, std::move(handler)});
    length = std::max(length, time);
    return *this;
}

// ---- animator ---------------------------------------------------------------

Animator::Animator(const Animator& o)
    : Component(o), initialState(o.initialState), speed(o.speed), states_(o.states_), bools_(o.bools_) {}

// Does nothing if onDestroy() ran before, and otherwise keeps a dangling pointer out of the
// registry.
Animator::~Animator() { unregister(); }

void Animator::addState(std::string name, std::shared_ptr<const AnimClip> clip) {
    // Events fire in time order, those at one time in the order written.
    auto earlier = [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; };
    if (clip && !std::ranges::is_sorted(clip->events, earlier)) {
        // The clip is const and may be shared with other animators, so the sort works on a copy.
        auto sorted = std::make_shared<AnimClip>(*clip);
        std::ranges::stable_sort(sorted->events, earlier);
        clip = std::move(sorted);
    }
    // Replacing the clip of the current state does not restart it: the time and serial stay, and
    // an advance already running finishes with the clip it holds.
    if (name == current_) clip_ = clip;
    states_[std::move(name)] = std::move(clip);
}

void Animator::play(const std::string& state) {
    // Both tests come before the lookup, so even an unknown name is dropped without a log line
    // while the object is inactive.
    if (!isActiveAndEnabled() || state == current_) return;
    auto it = states_.find(state);
    if (it == states_.end()) {
        Log::write("Animator on " + object().name() + ": no state \"" + state + "\"");
        return;
    }
    enter(it->first, it->second);
}

// Writes nothing to the object yet; clearing appliedOnce_ leaves frame 0 to the next advance. The
// new serial makes an advance that is still on the stack stop.
void Animator::enter(const std::string& state, std::shared_ptr<const AnimClip> clip) {
    current_ = state;
    clip_ = std::move(clip);
    time_ = 0;
    appliedOnce_ = false;
    holding_ = false;
    ++serial_;
}

bool Animator::finished() const { return clip_ && appliedOnce_ && !clip_->loop && time_ + kTimeEps >= clip_->length; }

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// Asked after calls that can run foreign code, with the serial read when the advance began. During
// the phase walk, the shared pointers held by advanceAll keep this object valid to ask.
bool Animator::still(uint64_t serial) const {
    return alive() && serial == serial_ && isActiveAndEnabled() && !object().pendingDestroy();
}

void Animator::advance(float dt) {
    if (!clip_ || holding_) return;
    auto clip = clip_;  // a handler may replace the state or its clip
    const uint64_t serial = serial_;
    const double len = clip->length;
    if (!appliedOnce_) {
        // Set before anything can call out: a handler that plays another state clears the flag,
        // and setting it afterwards would skip that state's frame 0. This first advance ignores
        // dt, so a long frame cannot swallow the start of a clip.
        appliedOnce_ = true;
        apply(*clip, 0, serial);
        if (still(serial)) fireEvents(*clip, 0, 0, true, serial);
        return;
    }
    double from = time_;
    // A negative speed stops the clock instead of running it backwards.
    double to = time_ + std::max(0.f, dt * speed);
    // A loop of almost no length takes this branch too, as wrapping by it would make no progress.
    if (!clip->loop || len <= kTimeEps) {
        // Lands exactly on the end from either side: in a 1 s clip, 0.95 plus 0.1 becomes 1, so
        // the last key's value is written as is.
        if (to + kTimeEps >= len) to = len;
        time_ = to;
        apply(*clip, static_cast<float>(to), serial);
        if (still(serial)) fireEvents(*clip, from, to, false, serial);
        // Checked again because a handler may have entered another state, which must not start out
        // held.
        if (still(serial) && to >= len) holding_ = true;
        return;
    }
    // Looping: the pose at the wrapped time, then every event crossed, pass by pass.
    double wrapped = to;
    int passes = 0;
    // With a 0.5 s clip, going from 0.4 to 1.4 takes off 0.5 twice, giving 2 passes and a wrapped
    // time of 0.4.
    for (; wrapped + kTimeEps >= len && passes < kMaxLoopsPerAdvance; ++passes) wrapped = std::max(0.0, wrapped - len);
    // Reached when the cap cut the passes short: in a 0.1 s clip, 10.05 is still 3.65 after 64
    // passes, and fmod gives 0.05. The dropped loops fire no events, but the pose keeps its phase.
    if (wrapped + kTimeEps >= len) wrapped = std::fmod(wrapped, len);
    time_ = wrapped;
    apply(*clip, static_cast<float>(wrapped), serial);
    bool inclusive = false;
    // Going from 0.4 to 1.4 over 0.5 s, the passes cover (0.4, 0.5] and [0, 0.5], and the call
    // after the loop covers [0, 0.4].
    for (int pass = 0; pass < passes && still(serial); ++pass) {
        if (!fireEvents(*clip, from, len, inclusive, serial)) return;
        from = 0;
        inclusive = true;  // events at time 0 fire again on every loop
    }
    if (still(serial)) fireEvents(*clip, from, wrapped, inclusive, serial);
}

bool Animator::fireEvents(const AnimClip& clip, double from, double to, bool fromInclusive, uint64_t serial) {
    for (const AnimEvent& e : clip.events) {
        // The tolerance sits on both edges so that an event on a frame boundary fires once: at 0.5
        // it belongs to the frame from 0.4 to 0.5 and is refused by the one starting at 0.5.
        const bool after = fromInclusive ? e.time + kTimeEps >= from : e.time > from + kTimeEps;
        if (!after || e.time > to + kTimeEps) continue;
        object().callHandler(e.handler);
        if (!still(serial)) return false;
    }
    return true;
}

void Animator::apply(const AnimClip& clip, float time, uint64_t serial) {
    for (const AnimTrack& t : clip.tracks) {
        // Looked up at each write and not cached, so children added or removed between frames are
        // taken into account.
        Object* target = resolve(t.path);
        if (!target) {
            warnOnce("no object \"" + t.path + "\"");
            continue;
        }
        if (!writeProperty(*target, t, sampleTrack(t, time)))
            warnOnce(std::string("nothing to animate for ") + propertyName(t.property) + " on \"" + t.path + "\"");
        // Switching an object on or off runs hooks that may replay or stop this animator.
        if (t.property == AnimProperty::Active && !still(serial)) return;
    }
}

// "a/b" steps to child a, then to its child b; an empty path skips the loop and means the object
// itself. A missing link gives null, which ends the walk.
Object* Animator::resolve(const std::string& path) {
    Object* o = &object();
    size_t begin = 0;
    while (o && begin < path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        o = o->childByName(std::string_view(path).substr(begin, end - begin));
        begin = end + 1;
    }
    return o;
}

void Animator::warnOnce(const std::string& what) {
    // Tracks are written frame after frame, so without this memory a single bad path would flood
    // the log.
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
    warned_.push_back(what);
    Log::write("Animator on " + object().name() + ": " + what);
}

// ---- lifecycle --------------------------------------------------------------

void Animator::awake() {
    // Remembered so that unregister() can find the list from the destructor too; non-null means
    // registered.
    registeredIn_ = &app();
    registries()[registeredIn_].list.push_back(this);
}

void Animator::start() {
    // A state requested before the start wins over initialState.
    if (current_.empty() && !initialState.empty()) play(initialState);
}

void Animator::onEnable() {
    if (!wasDisabled_) return;
    wasDisabled_ = false;
    // Cleared before play(), which would otherwise ignore an initialState that was current when
    // the object was switched off. Without an initialState the animator comes back with nothing to
    // play.
    current_.clear();
    clip_.reset();
    ++serial_;
    if (!initialState.empty()) play(initialState);
}

void Animator::onDisable() {
    // Before the first start the flag stays off, so enabling leaves the choice of state to
    // start().
    if (started()) wasDisabled_ = true;
}

void Animator::onDestroy() { unregister(); }

void Animator::unregister() {
    if (!registeredIn_) return;
    auto it = registries().find(registeredIn_);
    registeredIn_ = nullptr;
    if (it == registries().end()) return;
    auto& r = it->second;
    auto slot = std::find(r.list.begin(), r.list.end(), this);
    if (slot == r.list.end()) return;
    if (r.walking > 0)
        *slot = nullptr;
    else
        r.list.erase(slot);
}

namespace {

// An animator that would write or fire anything next frame: one whose clip
// has not reached its end, or loops.
double nextAnimationFrame(const App& app) {
    // Returns 0 to ask for a frame at once and infinity to ask for none. Slots can be null if this
    // is asked during a walk.
    auto it = registries().find(&app);
    if (it == registries().end()) return std::numeric_limits<double>::infinity();
    for (const Animator* a : it->second.list)
        if (a && a->isActiveAndEnabled() && a->moving() && !app.held(a->object())) return 0;
    return std::numeric_limits<double>::infinity();
}

}  // namespace

void installAnimationSystem(App& app) {
    app.addSystem(Phase::Animation, advanceAll);
    app.addWakeTest(nextAnimationFrame);
}

}  // namespace engine
