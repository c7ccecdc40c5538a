/*
 * Adds up the clip lengths once at start, then on each frame after IniciarBarra moves the clock
 * text and the bar until avanzar reports the end, which clears iniciarBarra.
 */
#include "activities/recognition/intro_expresiones/contador_regresivo_script_intro_expresiones.h"

#include <sstream>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/text/number_format.h"

namespace ondrel {

void ContadorRegresivoScriptIntroExpresiones::start() {
    totalLength = 0;
    for (const auto& clip : AudioAReproducir)
        if (clip) totalLength += clip->length();
    std::ostringstream real;
    real << totalLength;
    engine::Log::writeOnce("Longitud real del audio en segundos: " + real.str());
    // The cast drops the fraction before subtracting: 100.6 s of audio with a compensacion of 3
    // gives 97.
    maxTiempo = static_cast<int>(totalLength) - compensacion;
    engine::Log::writeOnce("Longitud redondeada del audio + delays y compensacion: " + std::to_string(maxTiempo));
    tiempo = 0;
    segundosContados = 0;
}

bool ContadorRegresivoScriptIntroExpresiones::avanzar(float dt) {
    // Nothing to count against: the bar would divide by zero (or run backwards).
    if (maxTiempo <= 0 || segundosContados > maxTiempo) return false;
    tiempo += dt;
    segundosContados = static_cast<int>(tiempo);
    if (segundos) segundos->text = engine::formatMinSec(segundosContados);
    // The slider runs from 0 to 1000: with maxTiempo 80, 20 s gives 20 * 12.5 = 250.
    if (barra) barra->setValue(tiempo * (1000.f / static_cast<float>(maxTiempo)));
    return true;
}

void ContadorRegresivoScriptIntroExpresiones::update() {
    if (iniciarBarra && !avanzar(static_cast<float>(app().time().deltaTime))) iniciarBarra = false;
}

}  // namespace ondrel
