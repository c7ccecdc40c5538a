#pragma once
// The quit dialog of the main menu: yes fades out and quits the app.
#include "core/widgets/modal_base.h"

namespace ondrel {

class ModalCerrarAppScript : public ModalBase {
public:
    engine::Handle<engine::Object> botonSalir;  // the quit icon

    void HabilitarBotonSalir();
    void DeshabilitarBotonSalir();
    void Salir() override;
    void namedHandlers(Handlers& h) override;
};

}  // namespace ondrel
