#pragma once
// The communication screens' own controls: their arrow in the area's
// colour and the save dialog of a screen that ends on a confirmation.
#include <functional>
#include <string>

#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/handle.h"

namespace ondrel::comunicacion {

// An arrow in the area's colour (BotonFlecha3Script): "Enable" and "Disable"
// switch its look and its image's hit-testing, "Down" and "Up" its size.
// `alTocar` runs on a click.
engine::Object& flecha(engine::Object& parent, const std::string& name, bool adelante, kit::Box b,
                       std::function<void()> alTocar);

// The save dialog of a screen that ends on a confirmation: confirm runs the
// screen's TerminarAct, back its DesactivarModalRegresar and ActivarModalSalir.
template <class Pantalla>
engine::Object& dialogoGuardar(engine::App& app, const ContentFile& content, engine::Handle<Pantalla> h) {
    return saveDialog(
        app, kit::contentText(content, "guardarPregunta", "¿Terminamos la actividad?"),
        [h] {
            if (h) h->TerminarAct();
        },
        [h] {
            if (!h) return;
            h->DesactivarModalRegresar();
            h->ActivarModalSalir();
        });
}

}  // namespace ondrel::comunicacion
