#pragma once
// Developer eraser: empties the scores table when its screen starts.
#include "engine/core/component.h"

namespace ondrel {

class Eliminar_Tabla_Calificaciones : public engine::Component {
public:
    void start() override;
};

}  // namespace ondrel
