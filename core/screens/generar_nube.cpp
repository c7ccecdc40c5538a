/*
 * Tops up the tagged clouds by at most one a frame, copying a randomly drawn template to a
 * randomly drawn point.
 */
#include "core/screens/generar_nube.h"

#include "engine/core/app.h"
#include "engine/core/random.h"

namespace ondrel {

void generarNube::update() {
    if (static_cast<int>(app().findAllWithTag("Nube").size()) < CantidadNubes) crearNube();
}

void generarNube::crearNube() {
    auto& rng = engine::Random::forClass("generarNube");
    const H* puntos[] = {&punto1, &punto2, &punto3, &punto4};
    const H* nubes[] = {&nube1, &nube2, &nube3};
    // Both draws index the arrays above, so their ranges must follow the number of points and
    // templates.
    posicion = rng.uniformInt(0, 4);
    rand = rng.uniformInt(0, 3);
    engine::Object* punto = puntos[posicion]->get();
    engine::Object* plantilla = nubes[rand]->get();
    // Without a point or template nothing is made, and update() tries again next frame.
    if (!punto || !plantilla) return;
    engine::Object& nube = app().instantiate(*plantilla, plantilla->parent());
    nube.setWorldPosition(punto->worldPosition());
    nube.transform.localRotationZ = 0;
    nube.setActive(true);
}

}  // namespace ondrel
