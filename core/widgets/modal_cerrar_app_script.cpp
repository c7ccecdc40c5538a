/*
 * Adds the quit icon's touch switches to the shared dialog and makes yes quit the app after the
 * time the fade takes.
 */
#include "core/widgets/modal_cerrar_app_script.h"

#include "core/widgets/menu_helpers.h"
#include "core/widgets/widget_helpers.h"
#include "engine/core/app.h"

namespace ondrel {

void ModalCerrarAppScript::HabilitarBotonSalir() { setHitTestable(botonSalir.get(), true); }
void ModalCerrarAppScript::DeshabilitarBotonSalir() { setHitTestable(botonSalir.get(), false); }
void ModalCerrarAppScript::Salir() { app().leaveAndQuit(menu::kEsperaSalida); }

void ModalCerrarAppScript::namedHandlers(Handlers& h) {
    // Without this call the base's raycast handlers would not be registered.
    ModalBase::namedHandlers(h);
    h.add("HabilitarBotonSalir", [this] { HabilitarBotonSalir(); });
    h.add("DeshabilitarBotonSalir", [this] { DeshabilitarBotonSalir(); });
}

}  // namespace ondrel
