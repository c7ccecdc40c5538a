/*
 * Builds animation clips from keyframe tracks and registers ready-made state sets with an
 * Animator. The builders return each clip by value: two keys per property for a plain change,
 * three for a pop. The fader and modal sets take such a clip, hang named events on its first or
 * last moment and hand it to addState under a configurable name. Merging clips works in place on
 * the caller's clip.
 */
#include "engine/anim/clips.h"

#include <algorithm>

namespace engine::clips {

AnimClip tween(AnimProperty p, float from, float to, float length, std::string path) {
    AnimClip c;
    c.track(std::move(path), p, {{0, from}, {length, to}});
    return c;
}

AnimClip fadeGroup(float from, float to, float length, std::string path) {
    return tween(AnimProperty::GroupAlpha, from, to, length, std::move(path));
}

AnimClip fadeAlpha(float from, float to, float length, std::string path) {
    return tween(AnimProperty::ColorA, from, to, length, std::move(path));
}

AnimClip scalePop(float from, float peak, float to, float length, std::string path) {
    const std::vector<Keyframe> keys{{0, from}, {length * 0.6f, peak}, {length, to}};
    AnimClip c;
    // Both axes get the same keys, which keeps the scale uniform throughout.
    c.track(path, AnimProperty::ScaleX, keys).track(path, AnimProperty::ScaleY, keys);
    return c;
}

AnimClip slide(Vec2 from, Vec2 to, float length, std::string path) {
    AnimClip c;
    c.track(path, AnimProperty::PosX, {{0, from.x}, {length, to.x}});
    c.track(path, AnimProperty::PosY, {{0, from.y}, {length, to.y}});
    return c;
}

AnimClip colorChange(Color from, Color to, float length, std::string path) {
    AnimClip c;
    c.track(path, AnimProperty::ColorR, {{0, from.r}, {length, to.r}});
    c.track(path, AnimProperty::ColorG, {{0, from.g}, {length, to.g}});
    c.track(path, AnimProperty::ColorB, {{0, from.b}, {length, to.b}});
    c.track(path, AnimProperty::ColorA, {{0, from.a}, {length, to.a}});
    return c;
}

AnimClip& append(AnimClip& into, const AnimClip& other, float offset) {
    for (const AnimTrack& t : other.tracks) {
        // The shift is made on a copy, so the source clip keeps its own times and can be appended
        // again at another offset.
        std::vector<Keyframe> keys = t.keys;
        for (auto& k : keys) k.time += offset;
        into.track(t.path, t.property, std::move(keys));
        // The sprites are not passed through track(), so they are set afterwards; this relies on
        // track() having put the new track last.
        into.tracks.back().sprites = t.sprites;
    }
    for (const AnimEvent& e : other.events) into.event(e.time + offset, e.handler);
    // The length only grows: 1 s plus a 0.5 s clip at 0.2 stays 1, at 0.8 it becomes 1.3.
    into.length = std::max(into.length, offset + other.length);
    return into;
}

namespace {
AnimClip fade(const FaderStates& s, float from, float to, float length) {
    // Both ends share the state's colour, so only the alpha moves.
    Color a = s.color, b = s.color;
    a.a = from;
    b.a = to;
    return colorChange(a, b, length);
}
}  // namespace

void addFaderStates(Animator& a, const FaderStates& s) {
    a.addState(s.fadeOut, fade(s, 0, 1, s.fadeOutLength).event(0, s.blockEvent));
    a.addState(s.quickFadeOut, fade(s, 0, 1, s.quickLength).event(0, s.blockEvent));
    a.addState(s.fadeIn, fade(s, 1, 0, s.fadeInLength).event(s.fadeInLength, s.unblockEvent));
    if (s.startWithFadeIn) a.initialState = s.fadeIn;
}

void addModalStates(Animator& a, const ModalStates& s) {
    AnimClip open = scalePop(0, s.overshoot, 1, s.openLength);
    open.event(0, s.backgroundOn).event(s.openLength, s.buttonsOn);
    // With the defaults the scale goes from 1 to 1.1 at 0.12 s, then to 0 at 0.2 s; the buttons go
    // off first and the background last.
    AnimClip close = scalePop(1, s.overshoot, 0, s.closeLength);
    close.event(0, s.buttonsOff).event(s.closeLength, s.backgroundOff);
    a.addState(s.open, std::move(open));
    a.addState(s.close, std::move(close));
}

}  // namespace engine::clips
