#pragma once
// Ready-made clips that many screens share: fades, pops, slides, colour
// changes, and the state sets of the screen fader and of dialogs.
#include <string>

#include "engine/anim/animator.h"

namespace engine::clips {

// One property from `from` to `to` over `length` seconds.
AnimClip tween(AnimProperty p, float from, float to, float length, std::string path = "");
// Canvas group alpha.
AnimClip fadeGroup(float from, float to, float length, std::string path = "");
// Colour alpha of a graphic or sprite.
AnimClip fadeAlpha(float from, float to, float length, std::string path = "");
// Uniform scale from `from` through `peak` (at 60% of the length) to `to`.
AnimClip scalePop(float from, float peak, float to, float length, std::string path = "");
// Position (anchored position on UI objects).
AnimClip slide(Vec2 from, Vec2 to, float length, std::string path = "");
// All four colour channels.
AnimClip colorChange(Color from, Color to, float length, std::string path = "");
// Adds the tracks and events of `other` to `into`, shifted by `offset` seconds.
AnimClip& append(AnimClip& into, const AnimClip& other, float offset = 0);

// A full-screen image that darkens the screen before a scene change.
// Fading out switches its hit-testing on at the start (by event); fading
// in switches it off at the end.
struct FaderStates {
    Color color = Color::black();
    float fadeOutLength = 1;
    float quickLength = 0.5f;
    float fadeInLength = 0.5f;
    std::string fadeOut = "Fade_out";
    std::string quickFadeOut = "Fade_out_rapido";
    std::string fadeIn = "Fade_in";
    std::string blockEvent = "ActivarRaycast";
    std::string unblockEvent = "DesactivarRaycast";
    bool startWithFadeIn = true;  // the initial state; false: starts clear
};
void addFaderStates(Animator& a, const FaderStates& s = {});

// A dialog that pops open and shrinks away; the events switch the
// hit-testing of its background and of its buttons.
struct ModalStates {
    float openLength = 0.3f;
    float closeLength = 0.2f;
    float overshoot = 1.1f;
    std::string open = "AbrirModal";
    std::string close = "CerrarModal";
    std::string backgroundOn = "HabilitarRaycastFondo";
    std::string backgroundOff = "DeshabilitarRaycastFondo";
    std::string buttonsOn = "HabilitarRaycastBotonesSiNo";
    std::string buttonsOff = "DeshabilitarRaycastBotonesSiNo";
};
void addModalStates(Animator& a, const ModalStates& s = {});

}  // namespace engine::clips
