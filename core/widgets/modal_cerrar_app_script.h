#pragma once
// The quit dialog of the main menu: while open it holds the menu; yes fades
// out and quits the app, and nothing of the menu runs any more.
#include "core/widgets/modal_base.h"

namespace ondrel {

class ModalCerrarAppScript : public ModalBase {
public:
    engine::Handle<engine::Object> botonSalir;  // the quit icon

    void HabilitarBotonSalir();
    void DeshabilitarBotonSalir();
    void Salir() override;
    bool preguntaSalir() const override { return true; }
    void namedHandlers(Handlers& h) override;
};

}  // namespace ondrel
