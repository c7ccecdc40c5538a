/*
 * Tells a tap on a results card from a drag. The press stores its position, the release measures
 * the distance from it, and only a short one leads to elegir(), which finds the menu component on
 * ScrollContenido and passes it Destino and the object to animate. The active scene's name decides
 * which of two menu types is looked for; if it is not there, the choice is logged and dropped.
 */
#include "reports/boton_resultados_script.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "reports/submenu_resultados_actividades.h"
#include "reports/submenu_resultados_script.h"

namespace ondrel {
namespace {

// Screen pixels taken as a world point through the main camera's conversion.
engine::Vec3 aViewport(engine::Vec2 screen) {
    const engine::Vec3 p{screen.x, screen.y, 0};
    const engine::Camera* cam = engine::Camera::main();
    // Without a main camera the pixels are returned unchanged, so kDistanciaToque then counts in
    // pixels and a move of one pixel is already a drag.
    return cam ? cam->worldToViewport(p) : p;
}

float distancia(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void botonResultadosScript::onPointerDown(engine::PointerEvent& e) {
    engine::Log::write("Down");
    posicionDown = aViewport(e.position);
}

void botonResultadosScript::onPointerUp(engine::PointerEvent& e) {
    engine::Log::write("Up");
    posicionUp = aViewport(e.position);
    distanciaEntreEventos = std::abs(distancia(posicionDown, posicionUp));
    engine::Log::write("Distancia = " + std::to_string(distanciaEntreEventos));
    if (distanciaEntreEventos <= kDistanciaToque) elegir();
}

void botonResultadosScript::elegir() {
    engine::Object* menu = ScrollContenido.get();
    const std::string escena = app().activeSceneName();
    const bool menuPrincipal = escena == "SubmenuResultados" || escena == "SubmenuResultadosDiarioDeEmociones";
    if (menuPrincipal) {
        auto* s = menu ? menu->getComponent<SubmenuResultadosScript>() : nullptr;
        if (!s) {
            engine::Log::write("Results option " + object().name() + ": no results menu on its ScrollContenido");
            return;
        }
        s->SeleccionarOpcion(Destino);
        s->AnimacionSeleccionar(BotonAnimar.get());
        return;
    }
    auto* s = menu ? menu->getComponent<SubmenuResultadosActividades>() : nullptr;
    if (!s) {
        engine::Log::write("Results option " + object().name() + ": no results submenu on its ScrollContenido");
        return;
    }
    s->SeleccionarOpcion(Destino);
    s->AnimacionSeleccionar(BotonAnimar.get());
    // Only this path hands on an activity; in the two scenes handled above, the card passes its
    // Destino alone.
    SubmenuResultadosActividades::setActividad(Actividad);
    SubmenuResultadosActividades::setApartado(Apartado);
}

}  // namespace ondrel
