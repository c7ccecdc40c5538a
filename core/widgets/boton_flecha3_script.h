#pragma once
// Arrow button shown by its own animation ("Up", "Down", "Enable",
// "Disable") and by timed colour transitions of its image.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"

namespace ondrel {

class BotonFlecha3Script : public engine::Component {
public:
    engine::Color colorIdle;
    engine::Color colorDisable;
    engine::Color colorPress;
    float velocidadDeTrasicion = 0.2f;  // seconds of one transition
    float t = 0;                        // seconds into the running transition

    void LerpToColorIdle();
    void LerpToColorDisable();
    void LerpToColorPress();
    engine::Sequence LerpColor(engine::Color colorInicial, engine::Color colorObjetivo);

    void UpEvent();
    void DownEvent();
    void Enable();
    void Disable();
    // Enable (true) or Disable (false) would change nothing.
    bool shows(bool enabled) const;

private:
    void lerpTo(const engine::Color& target);
};

}  // namespace ondrel
