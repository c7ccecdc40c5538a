/*
 * Drives a slider from its own clock rather than from the audio source's position. Starting
 * measures the speaker's clip and lets update advance the clock; detenerBarra is the one switch
 * that halts it, and it also reports the component as resting.
 */
#include "core/widgets/barra_progreso_audio.h"

#include "core/widgets/widget_helpers.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/slider.h"

namespace ondrel {

void BarraProgresoAudio::start() {
    barraAnim = engine::Handle<engine::Animator>(object().getComponent<engine::Animator>());
    reset();
}

// Leaves maxTiempo and detenerBarra alone, so callers decide separately whether the bar runs.
void BarraProgresoAudio::reset() {
    tiempo = 0;
    segundosContados = 0;
    if (barra) barra->setValue(0);
}

void BarraProgresoAudio::update() {
    if (detenerBarra) return;
    const bool more = advanceAudioProgress(tiempo, segundosContados, maxTiempo,
                                           static_cast<float>(app().time().deltaTime));
    if (barra) barra->setValue(audioProgressBarValue(tiempo, maxTiempo));
    if (!more) detenerBarra = true;  // stands at the clip's end
}

// Does not reset the clock: after PausarBarra the bar goes on from where it stood, after
// DetenerBarra from 0. The length is measured before the bar is released, since update needs
// maxTiempo.
void BarraProgresoAudio::IniciarBarra() {
    auto* source = bocina ? bocina->getComponent<engine::AudioSource>() : nullptr;
    const engine::AudioClip* clip = source ? source->clip.get() : nullptr;
    maxTiempo = wholeSeconds(clip);
    logClipLength(clip ? clip->length() : 0.f, maxTiempo);
    if (barraAnim) barraAnim->play("Aparecer");
    detenerBarra = false;
}

void BarraProgresoAudio::PausarBarra() { detenerBarra = true; }

void BarraProgresoAudio::DetenerBarra() {
    detenerBarra = true;
    reset();
    if (barraAnim) barraAnim->play("Desaparecer");
}

}  // namespace ondrel
