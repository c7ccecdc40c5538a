#pragma once
// The activity screen frame (core/screens/pantalla_actividad.h) for the
// communication area: its colour, its submenu and its apartado, plus the
// save dialog of a screen that ends on a confirmation.
//
//   comunicacion::Pantalla p = comunicacion::pantallaActividad(app, 4, "Entrevista");
//   ...
//   kit::fader(app);  // last
#include <functional>
#include <string>

#include "core/screens/pantalla_actividad.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/handle.h"

namespace ondrel::comunicacion {

inline constexpr int kApartado = 3;
inline constexpr const char* kSubmenu = "SubmenuComunicacion";

using actividad::inicioActividad;
using actividad::Pantalla;
using actividad::reproducirVoz;

// The screen of activity `actividad`: leaving goes to the submenu opened on
// its card.
inline Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo) {
    return actividad::pantallaActividad(app, kApartado, actividad, titulo, kSubmenu, "TextoFase", 900);
}

using actividad::flecha;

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

// The hand-off: the card, the points and the activity, then "Resultados".
inline void entregarResultados(engine::App& app, int actividad, int puntos) {
    actividad::entregarResultados(app, kApartado, actividad, puntos);
}

}  // namespace ondrel::comunicacion
