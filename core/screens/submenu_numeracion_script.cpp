/*
 * Keeps a page number read from a label at start, and writes it with the total to a shared label
 * on selection, such as "3/8".
 */
#include "core/screens/submenu_numeracion_script.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ondrel {

void SubmenuNumeracionScript::start() {
    engine::Object* first = object().child(0);
    engine::Object* label = first ? first->child(1) : nullptr;
    auto* text = label ? label->getComponent<engine::Text>() : nullptr;
    if (!text) {
        engine::Log::write("SubmenuNumeracionScript sin número de página en " + object().name());
        return;
    }
    numeroIteracion = text->text;
    engine::Log::write(numeroIteracion);
}

void SubmenuNumeracionScript::Seleccionado() {
    auto* toggle = object().getComponent<engine::Toggle>();
    // An unselected toggle writes nothing, so a page being left cannot overwrite the number of the
    // page chosen.
    if (!toggle || !toggle->isOn() || !iteracion) return;
    iteracion->text = numeroIteracion + "/" + std::to_string(cantidadIteraciones);
}

}  // namespace ondrel
