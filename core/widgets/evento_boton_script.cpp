/*
 * Tells a tap from a drag by storing the press point in viewport units and measuring the release
 * against it before raising myEvent.
 */
#include "core/widgets/evento_boton_script.h"

#include "core/widgets/widget_helpers.h"

namespace ondrel {

void EventoBotonScript::onPointerDown(engine::PointerEvent& e) { posicionDown = screenPointToViewport(e.position); }

void EventoBotonScript::onPointerUp(engine::PointerEvent& e) {
    posicionUp = screenPointToViewport(e.position);
    distanciaEntreEventos = tapDistance(posicionDown, posicionUp);
    if (isTap(distanciaEntreEventos, kUmbral)) myEvent.invoke(*this);
}

}  // namespace ondrel
