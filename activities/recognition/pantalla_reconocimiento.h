#pragma once
// The activity screen frame (core/screens/pantalla_actividad.h) for the
// emotion recognition area: its colour, its submenu and its apartado.
//
//   Pantalla p = pantallaActividad(app, 2, "Yo siento");
//   kit::PagedView v = paginasSinArrastre(p.canvas, 15, {0, -10, 1120, 500});
//   ...
//   kit::fader(app);  // last
#include <string>

#include "core/screens/pantalla_actividad.h"

namespace ondrel::reconocimiento {

inline constexpr int kApartado = 1;
inline constexpr const char* kSubmenu = "SubmenuReconocimiento";
using actividad::kResultados;

using actividad::contador;
using actividad::elogios;
using actividad::flecha;
using actividad::inicioActividad;
using actividad::objetos;
using actividad::opcion;
using actividad::paginasSinArrastre;
using actividad::Pantalla;
using actividad::reproducirElogio;
using actividad::reproducirVoz;
using actividad::terminarUnaVez;
using actividad::textoDe;
using actividad::textos;

// The screen of activity `actividad` of the area: leaving goes to the
// submenu opened on its card.
inline Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo) {
    return actividad::pantallaActividad(app, kApartado, actividad, titulo, kSubmenu);
}

// The hand-off: the card, the points and the activity, then "Resultados".
inline void entregarResultados(engine::App& app, int actividad, int puntos) {
    actividad::entregarResultados(app, kApartado, actividad, puntos);
}

}  // namespace ondrel::reconocimiento
