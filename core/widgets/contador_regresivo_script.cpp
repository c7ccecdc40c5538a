/*
 * Once started, each frame advances the count through the shared audio-progress helpers and
 * redraws the slider and the label from it.
 */
#include "core/widgets/contador_regresivo_script.h"

#include "core/widgets/widget_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/text/number_format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {

void ContadorRegresivoScript::start() {
    maxTiempo = wholeSeconds(AudioAReproducir.get()) - compensacion;
    logClipLength(AudioAReproducir ? AudioAReproducir->length() : 0.f, maxTiempo);
    tiempo = 0;
    segundosContados = 0;
}

void ContadorRegresivoScript::update() {
    if (!iniciarBarra) return;
    const bool more = advanceAudioProgress(tiempo, segundosContados, maxTiempo,
                                           static_cast<float>(app().time().deltaTime));
    if (barra) barra->setValue(audioProgressBarValue(tiempo, maxTiempo));
    if (segundos) segundos->text = engine::formatMinSec(segundosContados);
    // The end values are drawn before the flag drops, so the display rests on them. IniciarBarra()
    // only raises the flag; the zeroing is in start().
    if (!more) iniciarBarra = false;
}

}  // namespace ondrel
