/*
 * Sets the direction at a bound first and moves afterwards, so the height can pass a bound by up
 * to one step before it turns.
 */
#include "core/screens/movimiento_estrellas.h"

#include "engine/core/app.h"
#include "engine/core/object.h"

namespace ondrel {

void movimientoEstrellas::fixedUpdate() {
    float& y = object().transform.localPosition.y;
    if (y >= maxy)
        arriba = false;
    else if (y <= miny)
        arriba = true;
    const float step = velocidadFlotar * static_cast<float>(app().time().fixedDeltaTime);
    y += arriba ? step : -step;
}

}  // namespace ondrel
