#pragma once
// The leave-activity dialog: yes fades out and goes to `escenarioObjetivo`,
// opening its submenu on card `UltimaActividad`.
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
    void namedHandlers(Handlers& h) override;

private:
    void setLeaveButton(bool on);
};

}  // namespace ondrel
