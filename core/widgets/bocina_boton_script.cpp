/*
 * Runs a narration button as a small state machine over isEnabled, ReproduciendoSonido and paused.
 * A tap on an idle speaker fades the clip in; any other tap pauses it or fades it out. Sequences
 * do the timed work: one fade at a time in fade_, plus an end timer that raises the finished
 * event. Pausing and stopping cancel them all, so an interrupted run never reports that it
 * finished.
 */
#include "core/widgets/bocina_boton_script.h"

#include "core/widgets/ui_kit.h"
#include "core/widgets/widget_helpers.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel {

void BocinaBotonScript::start() {
    paint(colorBocina);
    AudioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    anim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>());
    // Both fades work from this value, read once here.
    volumenInicial = kit::volumenVoces();
}

void BocinaBotonScript::Hover() {
    if (answering()) paint(colorHover);
}

void BocinaBotonScript::Exit() {
    if (answering()) paint(colorBocina);
}

void BocinaBotonScript::Down() {
    if (answering()) paint(colorClick);
}

void BocinaBotonScript::Up() {
    if (answering()) {
        isEnabled = false;
        paused = false;
        play("ReproducirSonido");
        startFade(fadeIn());
        return;
    }
    // A disabled speaker lands here as well, and either call enables it again. The flag is set
    // before the call because fadeOut reads it at its end to choose between pausing and stopping.
    paused = HabilitarPausarAudio;
    if (HabilitarPausarAudio)
        PausarAudio();
    else
        DetenerAudio();
}

void BocinaBotonScript::PlaySound() {
    if (!AudioS || !sonidoAReproducir) return;
    // The source resumes a clip it holds paused and starts any other from 0.
    AudioS->clip = sonidoAReproducir;
    AudioS->play();
    ComenzoAReproducirElAudio.invoke(*this);
    ReproduciendoSonido = true;
    // Counts what is left, not the whole clip: a 3 s clip resumed at 1.25 s waits 1.75 s. The
    // position is read after play so that it belongs to this run.
    startSequence(endTimer(sonidoAReproducir->length() - AudioS->time()));
}

void BocinaBotonScript::PausarAudio() {
    if (AudioS) AudioS->pause();
    // Paused only when something was playing (a tap on a disabled speaker
    // pauses nothing).
    paused = AudioS && AudioS->isPaused();
    isEnabled = true;
    ReproduciendoSonido = false;
    play("Pausa");
    stopAllSequences();
    PausoElAudio.invoke(*this);
}

void BocinaBotonScript::DetenerAudio() {
    isEnabled = true;
    ReproduciendoSonido = false;
    play("Idle");
    // Must come before startFade, or it would cancel the new fade out too. ReproduciendoSonido is
    // already false, so a tap during the fade starts a new run.
    stopAllSequences();
    startFade(fadeOut());
    paint(colorBocina);
}

void BocinaBotonScript::Disable() {
    isEnabled = false;
    paint(colorDisable);
}

void BocinaBotonScript::Enable() {
    isEnabled = true;
    paint(colorBocina);
}

void BocinaBotonScript::startFade(engine::Sequence fade) {
    // One fade at a time: a fade out still running when a new playback
    // starts would fight its fade in and stop it at its end.
    stopSequence(fade_);
    fade_ = startSequence(std::move(fade));
}

engine::Sequence BocinaBotonScript::fadeIn() {
    float volume = 0;
    // Silenced before PlaySound, so that the clip does not start at the old volume.
    if (AudioS) AudioS->setVolume(0);
    PlaySound();
    while (volume < volumenInicial) {
        // At 60 frames a second a step is about 0.083, so a volume of 0.8 takes ten steps and ends
        // near 0.833, less than one step above.
        volume += kFadeRate * static_cast<float>(app().time().deltaTime);
        if (AudioS) AudioS->setVolume(volume);
        co_await engine::nextFrame();
    }
}

engine::Sequence BocinaBotonScript::fadeOut() {
    float volume = volumenInicial;
    while (volume > 0) {
        volume -= kFadeRate * static_cast<float>(app().time().deltaTime);
        if (AudioS) AudioS->setVolume(volume);
        co_await engine::nextFrame();
    }
    if (!AudioS) co_return;
    if (paused)
        AudioS->pause();
    else
        AudioS->stop();
}

engine::Sequence BocinaBotonScript::endTimer(float seconds) {
    co_await engine::wait(seconds);
    finished();
}

void BocinaBotonScript::finished() {
    isEnabled = true;
    ReproduciendoSonido = false;
    play("Idle");
    paint(colorBocina);
    // Raised last, so listeners find the speaker already idle and enabled.
    TerminoDeReproducirElAudioCompleto.invoke(*this);
}

void BocinaBotonScript::paint(const engine::Color& c) const {
    tintAll<engine::Image>({bocina, linea1, linea2, linea3}, c);
}

void BocinaBotonScript::play(const char* state) {
    if (anim) anim->play(state);
}

}  // namespace ondrel
