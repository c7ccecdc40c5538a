/*
 * Keeps the converted press point until the release, then compares the two. The release point and
 * distance are stored before `EventoUp` fires, so its listeners can read them.
 */
#include "core/widgets/scroll_boton_eventos.h"

#include "core/widgets/widget_helpers.h"
#include "engine/core/log.h"

namespace ondrel {

void TapEventsEnMundo::onPointerDown(engine::PointerEvent& e) {
    posicionDown = screenPointAsWorldToViewport(e.position);
    EventoDown.invoke(*this);
}

void TapEventsEnMundo::onPointerUp(engine::PointerEvent& e) {
    posicionUp = screenPointAsWorldToViewport(e.position);
    distanciaEntreEventos = tapDistance(posicionDown, posicionUp);
    engine::Log::write(std::to_string(distanciaEntreEventos));
    if (isTap(distanciaEntreEventos, treshold)) EventoUp.invoke(*this);
}

}  // namespace ondrel
