#pragma once
// The leave-activity dialog: while open it holds its screen; yes fades out
// and goes to `escenarioObjetivo`, opening its submenu on card
// `UltimaActividad`, and nothing of the screen left runs any more.
#include <string>

#include "core/widgets/modal_base.h"

namespace ondrel {

class ModalSalirScript : public ModalBase {
public:
    engine::Handle<engine::Object> botonSalir;  // the leave button
    int UltimaActividad = 0;
    std::string escenarioObjetivo;

    // The leave button's icon (its first child's image), or the button's own image.
    void HabilitarBotonSalir();
    void DeshabilitarBotonSalir();
    void Salir() override;
    bool preguntaSalir() const override { return true; }
    void namedHandlers(Handlers& h) override;

private:
    void setLeaveButton(bool on);
};

}  // namespace ondrel
