#pragma once
// The activity screen frame (core/screens/pantalla_actividad.h) for the
// self-esteem area: its colour, its submenu and its apartado.
//
//   Pantalla p = pantallaActividad(app, 6, "Palabras de autoestima");
//   kit::PagedView v = paginasSinArrastre(p.canvas, 4, {0, -40, 1240, 540});
//   ...
//   kit::fader(app);  // last
#include <memory>
#include <string>
#include <vector>

#include "core/screens/pantalla_actividad.h"
#include "core/widgets/widget_helpers.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace ondrel::autoestima {

inline constexpr int kApartado = 0;
inline constexpr const char* kSubmenu = "SubmenuAutoestima";

using actividad::contador;
using actividad::elogios;
using actividad::flecha;
using actividad::inicioActividad;
using actividad::objetos;
using actividad::opcion;
using actividad::paginasSinArrastre;
using actividad::Pantalla;
using actividad::reproducirVoz;
using actividad::terminarUnaVez;
using actividad::textoDe;

// The screen of activity `actividad`: leaving goes back to the submenu.
inline Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo) {
    return actividad::pantallaActividad(app, kApartado, actividad, titulo, kSubmenu);
}

// The hand-off: the card, the points and the activity, then "Resultados".
inline void entregarResultados(engine::App& app, int actividad, int puntos) {
    actividad::entregarResultados(app, kApartado, actividad, puntos);
}

// "correcto1".."correcto6".
inline std::vector<std::shared_ptr<engine::AudioClip>> clipsElogio() {
    const auto e = elogios();
    return {e.begin(), e.end()};
}

// One of the clips, by one uniform draw of the class's generator.
inline void reproducirElogio(engine::AudioSource* source, const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                             const char* clase) {
    actividad::reproducirElogio(source, clips.data(), static_cast<int>(clips.size()), clase);
}

// An option taken out of play: its image stops taking hits and its button,
// where it has one, stops being interactable.
inline void inhabilitarOpcion(engine::Object& boton) {
    setHitTestable(&boton, false);
    if (auto* b = boton.getComponent<engine::Button>()) b->interactable = false;
}

}  // namespace ondrel::autoestima
