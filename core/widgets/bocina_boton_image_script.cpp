/*
 * Runs a speaker whose tap locks it for the length of its clip. Up clears isEnabled, starts the
 * sound and schedules a callback that sets it again; meanwhile hover, press and further taps are
 * ignored. Disable and Enable set the same flag and repaint regardless of it.
 */
#include "core/widgets/bocina_boton_image_script.h"

#include "core/widgets/widget_helpers.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {

void BocinaBotonImageScript::start() {
    paint(colorBocina);
    AudioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    anim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>());
}

void BocinaBotonImageScript::Hover() {
    if (isEnabled) paint(colorHover);
}

void BocinaBotonImageScript::Exit() {
    if (isEnabled) paint(colorBocina);
}

void BocinaBotonImageScript::Down() {
    if (isEnabled) paint(colorClick);
}

void BocinaBotonImageScript::Up() {
    if (!isEnabled) return;
    // Cleared before the sound starts, so a second tap finds the speaker locked.
    isEnabled = false;
    play("ReproducirSonido");
    PlaySound();
    paint(colorBocina);
}

void BocinaBotonImageScript::PlaySound() {
    if (AudioS && sonidoAReproducir) AudioS->playOneShot(sonidoAReproducir, 1);
    const float length = sonidoAReproducir ? sonidoAReproducir->length() : 0.f;
    // Scheduled even without a clip, with a delay of 0; otherwise Up would leave the speaker
    // locked for good.
    invoke("FinDelAudio", length, [this] {
        isEnabled = true;
        play("Idle");
    });
}

void BocinaBotonImageScript::Disable() {
    isEnabled = false;
    paint(colorDisable);
}

void BocinaBotonImageScript::Enable() {
    isEnabled = true;
    paint(colorBocina);
}

void BocinaBotonImageScript::paint(const engine::Color& c) const {
    tintAll<engine::SpriteRenderer>({bocina, linea1, linea2, linea3}, c);
}

void BocinaBotonImageScript::play(const char* state) {
    if (anim) anim->play(state);
}

}  // namespace ondrel
