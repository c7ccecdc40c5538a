/*
 * Replaces the yes/no touch switches of the shared dialog with ones for a close button and a text
 * label.
 */
#include "core/widgets/modal_informacion_script.h"

#include "core/widgets/widget_helpers.h"
#include "engine/core/app.h"
#include "engine/ui/text.h"

namespace ondrel {

void ModalInformacionScript::setCloseAndLinks(bool on) {
    setHitTestable(botonNo.get(), on);
    // The label takes touches through its Text component, so the flag is set there directly.
    if (botonLink)
        if (auto* t = botonLink->getComponent<engine::Text>()) t->raycastTarget = on;
}

// The base registers its handlers with calls to these virtual methods, so the same animation names
// reach the overrides without being added again.
void ModalInformacionScript::HabilitarRaycastBotonesSiNo() { setCloseAndLinks(true); }
void ModalInformacionScript::DeshabilitarRaycastBotonesSiNo() { setCloseAndLinks(false); }
void ModalInformacionScript::HabilitarBotonInformacion() { setHitTestable(botonInformacion.get(), true); }
void ModalInformacionScript::DeshabilitarBotonInformacion() { setHitTestable(botonInformacion.get(), false); }
void ModalInformacionScript::Salir() { app().requestQuit(); }

void ModalInformacionScript::namedHandlers(Handlers& h) {
    ModalBase::namedHandlers(h);
    h.add("HabilitarBotonInformacion", [this] { HabilitarBotonInformacion(); });
    h.add("DeshabilitarBotonInformacion", [this] { DeshabilitarBotonInformacion(); });
}

}  // namespace ondrel
