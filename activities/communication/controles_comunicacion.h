#pragma once
// The communication screens' own controls: the save dialog of a screen that
// ends on a confirmation.
#include <string>

#include "core/actividad/actividad.h"
#include "engine/core/handle.h"
#include "engine/ui/event.h"

namespace ondrel::comunicacion {

// The save dialog of a screen that ends on a confirmation: confirm runs the
// screen's TerminarAct, back its DesactivarModalRegresar and ActivarModalSalir.
template <class Pantalla>
engine::Object& dialogoGuardar(engine::App& app, const ContentFile& content, engine::Handle<Pantalla> h) {
    return saveDialog(app, actividad::contentText(content, "guardarPregunta", "¿Terminamos la actividad?"),
                      engine::bound(h, &Pantalla::TerminarAct), engine::bound(h, [](Pantalla& p) {
                          p.DesactivarModalRegresar();
                          p.ActivarModalSalir();
                      }));
}

}  // namespace ondrel::comunicacion
