#pragma once
// Animation state machines: states by name, each a clip of tracks over the
// object and its children, with events that call named handlers.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class AnimProperty {
    PosX,
    PosY,  // anchored position (UI) or local position (world)
    ScaleX,
    ScaleY,  // local scale
    RotZ,    // local rotation, degrees
    ColorR,
    ColorG,
    ColorB,
    ColorA,         // graphic or sprite renderer colour
    GroupAlpha,     // canvas group alpha
    Active,         // object active flag (>= 0.5: on)
    RaycastTarget,  // graphic hit-testing (>= 0.5: on)
    Sprite,         // image or sprite renderer sprite (index into track's sprite names)
    SizeX,
    SizeY,  // rect size delta
};

struct Keyframe {
    float time;
    float value;
};

struct AnimTrack {
    std::string path;  // child path from the animated object, "a/b"; "" = itself
    AnimProperty property;
    std::vector<Keyframe> keys;        // linear between keys; step for Active, RaycastTarget, Sprite
    std::vector<std::string> sprites;  // Sprite tracks: values index this list
};

// Events fire in time order; events at one time in the order they were
// written. A frame that passes several fires each of them once.
struct AnimEvent {
    float time;
    std::string handler;  // named handler called on the animated object's components
};

struct AnimClip {
    float length = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;

    // Builder helpers. Both stretch `length` to cover what they add; events
    // are kept in time order.
    AnimClip& track(std::string path, AnimProperty p, std::vector<Keyframe> keys);
    AnimClip& sprites(std::string path, std::vector<Keyframe> keys, std::vector<std::string> names);
    AnimClip& event(float time, std::string handler);
};

// Active, RaycastTarget and Sprite tracks hold each key until the next.
bool isStepProperty(AnimProperty p);
// Value of a track at a time: the first key's value before it, the last
// key's after it, linear (or held, for step properties) in between.
float sampleTrack(const AnimTrack& t, float time);

class Animator : public Component {
public:
    ENGINE_CLONEABLE(Animator)
    Animator() = default;
    // Copies the states and settings, not what is playing.
    Animator(const Animator& o);
    ~Animator() override;

    void addState(std::string name, std::shared_ptr<const AnimClip> clip);
    void addState(std::string name, AnimClip clip) {
        addState(std::move(name), std::make_shared<const AnimClip>(std::move(clip)));
    }
    bool hasState(const std::string& name) const { return states_.count(name) > 0; }
    std::string initialState;  // played when the object first starts, and when it is re-enabled

    // Requesting the state already current does not restart it; an unknown
    // state is logged; requests on an inactive object are ignored.
    void play(const std::string& state);
    bool isCurrent(const std::string& state) const { return current_ == state; }
    const std::string& current() const { return current_; }
    float stateTime() const { return static_cast<float>(time_); }
    bool finished() const;  // a non-looping clip reached its end
    // Whether the next advance writes or fires anything: a state is set and
    // it is not holding the last frame of a non-looping clip.
    bool moving() const { return clip_ && !holding_; }
    float speed = 1;

    // Bool parameters by name, for screens that set them.
    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    bool getBool(const std::string& name) const;

    // Advances by dt and applies the clip; events crossed fire (called by
    // the animation system in the frame's animation phase).
    // The first advance after a state is requested applies its frame 0 and
    // fires its events at time 0; a non-looping clip writes its last frame
    // once and then leaves the properties to code.
    void advance(float dt);
    void awake() override;
    void start() override;
    // Re-enabled after it started: back to the initial state, from its start.
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void enter(const std::string& state, std::shared_ptr<const AnimClip> clip);
    void apply(const AnimClip& clip, float time, uint64_t serial);
    // Fires the events in (from, to], or [from, to] when fromInclusive.
    // False once a handler changed the state or switched the object off.
    bool fireEvents(const AnimClip& clip, double from, double to, bool fromInclusive, uint64_t serial);
    bool still(uint64_t serial) const;
    Object* resolve(const std::string& path);
    void warnOnce(const std::string& what);
    void unregister();

    std::map<std::string, std::shared_ptr<const AnimClip>> states_;
    std::map<std::string, bool> bools_;
    std::string current_;
    std::shared_ptr<const AnimClip> clip_;
    double time_ = 0;
    bool appliedOnce_ = false;  // frame 0 of the current state was applied
    bool holding_ = false;      // a finished non-looping clip wrote its last frame
    bool wasDisabled_ = false;
    uint64_t serial_ = 0;  // changes whenever the state is (re)entered
    App* registeredIn_ = nullptr;
    std::vector<std::string> warned_;
};

// Registers the animation phase with the app (once per app).
void installAnimationSystem(class App& app);

}  // namespace engine
