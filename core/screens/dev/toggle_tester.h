#pragma once
// The developer menu's toggle tester, the component `test`: it logs and
// animates a toggle's state. (Not a test of the build's: it runs in the
// prototype menu.)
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
