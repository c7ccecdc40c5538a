/*
 * Until the press, fixed steps swing the object between its two bounds and shift the layers
 * against it. Once botonClick sets click, the sideways motion stops and the object rises from rest
 * at a growing speed. The bounds are tested before the move, so a turn can come up to one step
 * past them.
 */
#include "core/screens/movimiento_escenario.h"

#include <initializer_list>

#include "engine/core/app.h"

namespace ondrel {

void movimientoEscenario::start() { app().setTargetFrameRate(60); }

void movimientoEscenario::botonClick() {
    // A second press would otherwise set the speed back to zero in mid-flight.
    if (click) return;
    velocidad = 0;
    click = true;
}

// The camera is not rotated, so its axes are the world's.
void movimientoEscenario::fixedUpdate() {
    const float dt = static_cast<float>(app().time().fixedDeltaTime);
    engine::Vec3& p = object().transform.localPosition;
    if (click) {
        velocidad += aceleracion * dt;
        p.y += velocidad * dt;
        return;
    }
    if (p.x <= minx)
        izquierda = false;
    else if (p.x >= maxx)
        izquierda = true;
    const float sentido = izquierda ? 1.f : -1.f;
    p.x -= sentido * velocidad * dt;
    engine::Handle<engine::Object> capa1[] = {objT11, objT12, objT13, objT14};
    engine::Handle<engine::Object> capa2[] = {objT21, objT22, objT23, objT24};
    // At velocidad 0.3 the layers move at 0.03 and 0.015 units per second.
    moverCapa(capa1, sentido * 0.1f * velocidad * dt);
    moverCapa(capa2, sentido * 0.05f * velocidad * dt);
}

void movimientoEscenario::moverCapa(engine::Handle<engine::Object>* capa, float dx) const {
    for (int i = 0; i < 4; ++i)
        if (engine::Object* o = capa[i].get()) o->transform.localPosition.x += dx;
}

}  // namespace ondrel
