#pragma once
// The leave button of the activity screens: opens the leave-activity dialog.
#include "core/widgets/boton_salir_base.h"

namespace ondrel {

class botonSalir : public BotonSalirBase {
public:
    engine::Handle<engine::Object> modalSalir;  // the leave-activity dialog

    void Down();
};

}  // namespace ondrel
