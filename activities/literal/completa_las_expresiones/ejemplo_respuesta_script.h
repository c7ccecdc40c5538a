#pragma once
// An example phrase of "Completa las expresiones": holds at most one
// linked expression; its pointer area is the label "Blank", its phrase the
// label at child index 6 ("TextoFrase0".."TextoFrase2").
#include <string>

#include "engine/core/component.h"

namespace ondrel {

class EjemploRespuestaScript : public engine::Component {
public:
    bool respondido = false;

    // Both switch the hit-testing of "Blank" off, which ends the example's
    // pointer events.
    void Deshabilitar();
    void Habilitar();
    void RestaurarTexto(const std::string& texto);
};

}  // namespace ondrel
