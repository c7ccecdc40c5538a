#pragma once
// Handlers that the builder's transition animations call: each plays one
// state on one object of the screen (a panel in or out, the background
// frame big or small, the figure, the back button).
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel {

class YoSoyAnimatorController : public engine::Component {
public:
    std::array<engine::Handle<engine::Object>, 8> Fase;  // Fase[0] is phase 1's panel
    engine::Handle<engine::Object> Background, personaje, botonRegresar;

    // n from 1 to 8; nothing outside.
    void FaseMostrar(int n);
    void FaseOcultar(int n);
    void BackgroundGrande();
    void BackgroundPequeno();
    void MostrarPersonaje();
    void OcultarPersonaje();
    void MostrarBotonRegresar();
    void OcultarBotonRegresar();

    // "Fase1Mostrar".."Fase8Ocultar", "BackgroundGrande", "BackgroundPequeño", ...
    void namedHandlers(Handlers& h) override;
};

}  // namespace ondrel
