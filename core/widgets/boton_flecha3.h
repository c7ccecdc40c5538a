#pragma once
// Arrow button shown by the states "Select" and "Soltar", disabled by the
// colour and hit-testing of its image (`habilitado` stays true).
#include "core/widgets/boton_flecha2_script.h"
#include "engine/core/math.h"

namespace ondrel {

class botonFlecha3 : public FlechaSelectSoltar {
public:
    engine::Color deshabilitado;
    engine::Color normal;

    void Disable();
    void Enable();

private:
    void set(bool on, const engine::Color& c);
};

}  // namespace ondrel
