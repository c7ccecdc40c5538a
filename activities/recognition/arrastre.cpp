/*
 * Reads and sets positions by the centre of the rect, so callers need not know an object's anchors
 * or pivot.
 */
#include "activities/recognition/arrastre.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::reconocimiento {

engine::Vec2 centroEnPantalla(const engine::Object& o) {
    const auto* r = o.getComponent<engine::RectTransform>();
    return r ? r->screenCenter() : engine::Vec2{};
}

void ponerCentroEnPantalla(engine::Object& o, engine::Vec2 punto) {
    auto* r = o.getComponent<engine::RectTransform>();
    engine::RectTransform* padre = r ? r->parentRect() : nullptr;
    engine::Vec2 destino, ahora;
    // Without a parent rect, or when a point cannot be converted, the object stays where it is.
    if (!padre || !padre->screenToLocal(punto, destino) || !padre->screenToLocal(r->screenCenter(), ahora)) return;
    // Both points are in the parent's space, so their difference can be added to anchoredPosition
    // whatever the anchors are.
    r->anchoredPosition = r->anchoredPosition + (destino - ahora);
}

bool acercar(engine::Object& o, engine::Vec2 destino, float paso, float llegada) {
    const engine::Vec2 falta = destino - centroEnPantalla(o);
    const float d = falta.length();
    if (d <= llegada) return true;
    // With 50 pixels left and paso 20, it moves by 20/50 of the gap; a shorter gap is closed in
    // one step.
    ponerCentroEnPantalla(o, centroEnPantalla(o) + (d <= paso ? falta : falta * (paso / d)));
    return (destino - centroEnPantalla(o)).length() <= llegada;
}

}  // namespace ondrel::reconocimiento
