#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// Counts the playing time of one clip as "mm:ss" and as a bar, up to the
// clip's whole seconds less `compensacion`, and stops there.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {

class ContadorRegresivoScript : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> AudioAReproducir;
    engine::Handle<engine::Slider> barra;
    engine::Handle<engine::Text> segundos;
    int compensacion = 0;
    float tiempo = 0;
    int maxTiempo = 0;
    int segundosContados = 0;
    bool iniciarBarra = false;

    void start() override;
    void update() override;
    void IniciarBarra() { iniciarBarra = true; }
};

}  // namespace ondrel
