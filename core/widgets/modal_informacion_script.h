#pragma once
// The information dialog of the main menu: a close button and a label
// whose links open web pages.
#include "core/widgets/modal_base.h"

namespace ondrel {

class ModalInformacionScript : public ModalBase {
public:
    engine::Handle<engine::Object> botonInformacion;  // the information icon
    engine::Handle<engine::Object> botonLink;         // the label with the links

    void HabilitarRaycastBotonesSiNo() override;
    void DeshabilitarRaycastBotonesSiNo() override;
    void HabilitarBotonInformacion();
    void DeshabilitarBotonInformacion();
    // Quits the app; nothing in the dialog calls it.
    void Salir() override;
    void namedHandlers(Handlers& h) override;

private:
    void setCloseAndLinks(bool on);
};

}  // namespace ondrel
