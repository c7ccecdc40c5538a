#pragma once
// The save dialog of the activities that end on a confirmation: hidden
// until its screen shows it and plays "AbrirModal". Confirm runs the
// screen's end once, back runs the screen's way back.
#include <functional>

#include "core/widgets/modal_base.h"

namespace ondrel {

class ModalGuardarScript : public ModalBase {
public:
    std::function<void()> alConfirmar;
    std::function<void()> alRegresar;

    // Confirm: the buttons stop taking touches, then the screen's end.
    void Confirmar();
    void Regresar();
    void Salir() override { Confirmar(); }
};

}  // namespace ondrel
