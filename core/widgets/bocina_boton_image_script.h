#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// A speaker drawn with world sprites: plays its clip once at its audio
// source's own level and ignores taps until the clip has ended.
#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ondrel {

class BocinaBotonImageScript : public engine::Component {
public:
    engine::Handle<engine::Object> bocina, linea1, linea2, linea3;  // sprite renderers
    engine::Color colorBocina, colorHover, colorDisable, colorClick;
    std::shared_ptr<engine::AudioClip> sonidoAReproducir;
    bool isEnabled = true;
    engine::Handle<engine::AudioSource> AudioS;
    engine::Handle<engine::Animator> anim;

    void start() override;
    void Hover();
    void Exit();
    void Down();
    void Up();
    void PlaySound();
    void Disable();
    void Enable();

private:
    void paint(const engine::Color& c) const;
    void play(const char* state);
};

}  // namespace ondrel
