#pragma once
// An option card of the results menus: a press and a release no farther
// apart than 0.4 in viewport units is a tap that opens `Destino`; a longer
// move (the finger dragged the menu) does nothing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"

namespace ondrel {

class botonResultadosScript : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    static constexpr float kDistanciaToque = 0.4f;

    engine::Vec3 posicionDown, posicionUp;
    float distanciaEntreEventos = 0;
    engine::Handle<engine::Object> ScrollContenido;  // carries the menu component
    std::string Destino;
    engine::Handle<engine::Object> BotonAnimar;
    int Apartado = 0;
    int Actividad = 0;

    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;

private:
    void elegir();
};

}  // namespace ondrel
