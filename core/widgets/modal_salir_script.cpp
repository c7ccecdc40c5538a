/*
 * Adds to the shared dialog a switch for the leave button's touches and a yes that leaves for the
 * target scene with its card number.
 */
#include "core/widgets/modal_salir_script.h"

#include "core/widgets/menu_helpers.h"
#include "core/widgets/widget_helpers.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel {

// Only one object is switched: the first child if it has an Image, otherwise the button itself. A
// button without children takes the second path.
void ModalSalirScript::setLeaveButton(bool on) {
    engine::Object* b = botonSalir.get();
    if (!b) return;
    engine::Object* icon = b->childCount() > 0 ? b->child(0) : nullptr;
    if (icon && icon->getComponent<engine::Image>())
        setHitTestable(icon, on);
    else
        setHitTestable(b, on);
}

void ModalSalirScript::HabilitarBotonSalir() { setLeaveButton(true); }
void ModalSalirScript::DeshabilitarBotonSalir() { setLeaveButton(false); }

void ModalSalirScript::Salir() { menu::salirAceptado(app(), escenarioObjetivo, UltimaActividad); }

void ModalSalirScript::namedHandlers(Handlers& h) {
    ModalBase::namedHandlers(h);
    h.add("HabilitarBotonSalir", [this] { HabilitarBotonSalir(); });
    h.add("DeshabilitarBotonSalir", [this] { DeshabilitarBotonSalir(); });
}

}  // namespace ondrel
