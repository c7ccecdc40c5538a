/*
 * Turns the event names of the transition animations into states played on the screen's objects.
 * namedHandlers registers one handler per name, and each calls the method that plays the state on
 * its object.
 */
#include "profile/yo_soy_animator_controller.h"

#include <string>

#include "core/widgets/ui_kit.h"

namespace ondrel {

namespace {
// Guards the array access: phases 1 to 8 become indices 0 to 7, while 0 would turn into a huge
// index once cast.
bool enRango(int n) { return n >= 1 && n <= 8; }
}  // namespace

void YoSoyAnimatorController::FaseMostrar(int n) {
    if (enRango(n)) kit::playState(Fase[static_cast<size_t>(n - 1)].get(), "Mostrar");
}

void YoSoyAnimatorController::FaseOcultar(int n) {
    if (enRango(n)) kit::playState(Fase[static_cast<size_t>(n - 1)].get(), "Ocultar");
}

void YoSoyAnimatorController::BackgroundGrande() { kit::playState(Background.get(), "RecuadroGrande"); }
void YoSoyAnimatorController::BackgroundPequeno() { kit::playState(Background.get(), "RecuadroChico"); }
void YoSoyAnimatorController::MostrarPersonaje() { kit::playState(personaje.get(), "Reaparecer"); }
void YoSoyAnimatorController::OcultarPersonaje() { kit::playState(personaje.get(), "Desvanecer"); }
void YoSoyAnimatorController::MostrarBotonRegresar() { kit::playState(botonRegresar.get(), "Aparecer"); }
void YoSoyAnimatorController::OcultarBotonRegresar() { kit::playState(botonRegresar.get(), "Desaparecer"); }

void YoSoyAnimatorController::namedHandlers(Handlers& h) {
    for (int n = 1; n <= 8; ++n) {
        const std::string fase = "Fase" + std::to_string(n);
        // n is captured by value, so each handler keeps its own phase after the loop moves on.
        h.add(fase + "Mostrar", [this, n] { FaseMostrar(n); });
        h.add(fase + "Ocultar", [this, n] { FaseOcultar(n); });
    }
    h.add("BackgroundGrande", [this] { BackgroundGrande(); });
    // The registered name has the ñ that the method's name lacks; an event must use this spelling
    // to reach it.
    h.add("BackgroundPequeño", [this] { BackgroundPequeno(); });
    h.add("MostrarPersonaje", [this] { MostrarPersonaje(); });
    h.add("OcultarPersonaje", [this] { OcultarPersonaje(); });
    h.add("MostrarBotonRegresar", [this] { MostrarBotonRegresar(); });
    h.add("OcultarBotonRegresar", [this] { OcultarBotonRegresar(); });
}

}  // namespace ondrel
