#pragma once
// The activity screen frame (core/screens/pantalla_actividad.h) for the
// social skills area: its colour, its submenu and its apartado, plus its
// option button, the feedback sound and pictures.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/screens/pantalla_actividad.h"
#include "core/widgets/ui_kit.h"

namespace ondrel::social {

inline constexpr int kApartado = 4;
inline constexpr const char* kSubmenu = "SubmenuHabilidades";

using actividad::contador;
using actividad::elogios;
using actividad::inicioActividad;
using actividad::Pantalla;
using actividad::reproducirVoz;
using actividad::textoDe;

// The screen of activity `actividad`: leaving goes to the submenu on its card.
inline Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo) {
    return actividad::pantallaActividad(app, kApartado, actividad, titulo, kSubmenu, "TextoFase", 760);
}

// An option: a white rounded image with the Boton widget and its text as
// first child ("Texto"); `alTocar` runs with the option on a tap that does
// not move.
engine::Object& opcion(engine::Object& parent, const std::string& name, kit::Box b,
                       std::function<void(engine::Object&)> alTocar);

// The hand-off: the card, the points and the activity, then "Resultados".
inline void entregarResultados(engine::App& app, int actividad, int puntos) {
    actividad::entregarResultados(app, kApartado, actividad, puntos);
}

// One of the praise clips, drawn uniformly from the class's generator, at the voice volume.
inline void reproducirElogio(engine::AudioSource* source,
                             const std::array<std::shared_ptr<engine::AudioClip>, 6>& clips, const char* clase) {
    actividad::reproducirElogio(source, clips.data(), static_cast<int>(clips.size()), clase);
}

// Shows a picture on an image object: its sprite, and the caption of its
// placeholder when the picture is missing.
void ponerImagen(engine::Object& o, const std::string& sprite, const std::string& caption);

}  // namespace ondrel::social
