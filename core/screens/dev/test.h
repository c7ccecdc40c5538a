#pragma once
// Developer toggle test: logs and animates a toggle's state.
#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace ondrel {

class test : public engine::Component {
public:
    // "Sel" and "Seleccionar" when the toggle on `imagen` is on, else "Des"
    // and "Deseleccionar".
    void seleccionar(engine::Object& imagen);
};

}  // namespace ondrel
