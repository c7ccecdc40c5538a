#pragma once
// A tap on a control inside a scrolling or dragging area: raises myEvent
// when the release lies within 0.001 of the screen (viewport units) of the
// press.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace ondrel {

class EventoBotonScript : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    static constexpr float kUmbral = 0.001f;

    engine::Event<> myEvent;
    engine::Vec3 posicionDown;
    engine::Vec3 posicionUp;
    float distanciaEntreEventos = 0;

    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
};

}  // namespace ondrel
