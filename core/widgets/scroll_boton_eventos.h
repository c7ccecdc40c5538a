#pragma once
// A tap on a control inside a scroll area: EventoDown on every press,
// EventoUp when the release lies within `treshold` of the press. The
// pointer's pixel position is converted as a world position to the
// viewport, so in practice only a release at the press point counts.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace ondrel {

// The press-and-release test shared with EventoToggleScript.
class TapEventsEnMundo : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    engine::Event<> EventoUp;
    engine::Event<> EventoDown;
    engine::Vec3 posicionDown;
    engine::Vec3 posicionUp;
    float distanciaEntreEventos = 0;
    float treshold = 0.005f;

    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
};

class ScrollBotonEventos : public TapEventsEnMundo {
public:
};

}  // namespace ondrel
