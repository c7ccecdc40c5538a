#pragma once
// The leave button of the activity screens: opens the leave-activity dialog.
#include "core/widgets/boton_salir_base.h"

namespace ondrel {

class botonSalir : public BotonSalirBase {
public:
    ENGINE_CLONEABLE(botonSalir)
    engine::Handle<engine::Object> modalSalir;  // the leave-activity dialog

    void Down();
    void remap(const engine::CloneMap& map) override {
        BotonSalirBase::remap(map);
        modalSalir.remap(map);
    }
};

}  // namespace ondrel
