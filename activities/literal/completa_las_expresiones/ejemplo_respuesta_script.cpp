/*
 * Lets an expression put an example's phrase back to a text it hands over, and takes the label
 * "Blank" out of pointer hit-testing.
 */
#include "activities/literal/completa_las_expresiones/ejemplo_respuesta_script.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

namespace {
void apagarBlank(engine::Object& o) {
    if (engine::Object* b = o.childByName("Blank"))
        if (auto* t = b->getComponent<engine::Text>()) t->raycastTarget = false;
}
}  // namespace

void EjemploRespuestaScript::Deshabilitar() { apagarBlank(object()); }
void EjemploRespuestaScript::Habilitar() { apagarBlank(object()); }

void EjemploRespuestaScript::RestaurarTexto(const std::string& texto) {
    // The phrase is found by position, so at least seven children are needed, and reordering them
    // could make this write to another label.
    engine::Object* frase = object().childCount() > 6 ? object().child(6) : nullptr;
    auto* t = frase ? frase->getComponent<engine::Text>() : nullptr;
    if (!t) {
        engine::Log::write("EjemploRespuestaScript: " + object().name() + " has no phrase label at child 6");
        return;
    }
    t->text = texto;
}

}  // namespace ondrel
