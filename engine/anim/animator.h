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
    PosX, PosY,             // anchored position (UI) or local position (world)
    ScaleX, ScaleY,         // local scale
    RotZ,                   // local rotation, degrees
    ColorR, ColorG, ColorB, ColorA,  // graphic or sprite renderer colour
    GroupAlpha,             // canvas group alpha
    Active,                 // object active flag (>= 0.5: on)
    RaycastTarget,          // graphic hit-testing (>= 0.5: on)
    Sprite,                 // image or sprite renderer sprite (index into track's sprite names)
    SizeX, SizeY,           // rect size delta
};

struct Keyframe {
    float time;
    float value;
};

struct AnimTrack {
    std::string path;  // child path from the animated object, "a/b"; "" = itself
    AnimProperty property;
    std::vector<Keyframe> keys;       // linear between keys; step for Active, RaycastTarget, Sprite
    std::vector<std::string> sprites; // Sprite tracks: values index this list
};

struct AnimEvent {
    float time;
    std::string handler;  // named handler called on the animated object's components
};

struct AnimClip {
    float length = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;

    // Builder helpers.
    AnimClip& track(std::string path, AnimProperty p, std::vector<Keyframe> keys);
    AnimClip& event(float time, std::string handler);
};

class Animator : public Component {
public:
    ENGINE_CLONEABLE(Animator)

    void addState(std::string name, std::shared_ptr<const AnimClip> clip);
    void addState(std::string name, AnimClip clip) { addState(std::move(name), std::make_shared<const AnimClip>(std::move(clip))); }
    bool hasState(const std::string& name) const { return states_.count(name) > 0; }
    std::string initialState;  // played when the object first becomes active

    // Requesting the state already current does not restart it; an unknown
    // state is logged; requests on an inactive object are ignored.
    void play(const std::string& state);
    bool isCurrent(const std::string& state) const { return current_ == state; }
    const std::string& current() const { return current_; }
    float stateTime() const { return time_; }
    bool finished() const;  // a non-looping clip reached its end
    float speed = 1;

    // Bool parameters by name, for screens that set them.
    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    bool getBool(const std::string& name) const;

    // Advances by dt and applies the clip; events crossed fire (called by
    // the animation system in the frame's animation phase).
    void advance(float dt);
    void start() override;

private:
    void apply();
    void fireEvents(float from, float to);
    std::map<std::string, std::shared_ptr<const AnimClip>> states_;
    std::map<std::string, bool> bools_;
    std::string current_;
    float time_ = 0;
    bool appliedOnce_ = false;
};

// Registers the animation phase with the app (once per app).
void installAnimationSystem(class App& app);

}  // namespace engine
