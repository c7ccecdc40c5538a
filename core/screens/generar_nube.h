#pragma once
// Keeps `CantidadNubes` clouds in the main menu's sky: every frame, while
// fewer objects tagged "Nube" exist, one copy of a random cloud template is
// made at a random spawn point.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel {

class generarNube : public engine::Component {
public:
    using H = engine::Handle<engine::Object>;

    H nube1, nube2, nube3;             // cloud templates (kept inactive)
    H punto1, punto2, punto3, punto4;  // spawn points
    int CantidadNubes = 5;
    int posicion = 0;  // spawn point chosen last
    int rand = 0;      // last random draw

    void update() override;

private:
    void crearNube();
};

}  // namespace ondrel
