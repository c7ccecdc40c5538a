#pragma once
// Developer eraser: empties the diary table when its screen starts.
#include "engine/core/component.h"

namespace ondrel {

class Eliminar_Tabla_Diario : public engine::Component {
public:
    void start() override;
};

}  // namespace ondrel
