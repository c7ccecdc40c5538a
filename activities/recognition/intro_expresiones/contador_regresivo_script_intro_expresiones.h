#pragma once
// The progress counter of the facial-expressions intro: the elapsed time as
// "mm:ss" and a bar, against the summed length of the nine narration clips
// less `compensacion`. It stops one second past that count; with no length
// to count against (maxTiempo <= 0) the bar stays at 0 and it stops at once.
#include <array>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {

class ContadorRegresivoScriptIntroExpresiones : public engine::Component {
public:
    std::array<std::shared_ptr<engine::AudioClip>, 9> AudioAReproducir;  // AudioAReproducir1..9
    engine::Handle<engine::Slider> barra;
    engine::Handle<engine::Text> segundos;
    int compensacion = 0;

    float tiempo = 0;
    float totalLength = 0;
    int maxTiempo = 0;
    int segundosContados = 0;
    bool iniciarBarra = false;

    void start() override;
    void update() override;
    void IniciarBarra() { iniciarBarra = true; }

    // One frame of the count: false once it has stopped.
    bool avanzar(float dt);
};

}  // namespace ondrel
