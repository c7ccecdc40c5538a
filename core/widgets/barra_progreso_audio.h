#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// A bar that follows the playing time of the clip of a speaker button,
// filling up to 1000 over the clip's whole seconds and standing still at
// its end.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"

namespace ondrel {

class BarraProgresoAudio : public engine::Component {
public:
    engine::Handle<engine::Slider> barra;
    float tiempo = 0;
    int maxTiempo = 0;
    int segundosContados = 0;
    bool detenerBarra = true;
    engine::Handle<engine::Animator> barraAnim;
    engine::Handle<engine::Object> bocina;  // carries the measured BocinaBotonScript

    void start() override;
    void update() override;
    bool resting() const override { return detenerBarra; }
    void IniciarBarra();
    void PausarBarra();
    void DetenerBarra();

private:
    void reset();
};

}  // namespace ondrel
