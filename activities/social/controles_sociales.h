#pragma once
// The social skills screens' own controls: their option button and the
// picture of an image object.
#include <functional>
#include <string>

#include "core/actividad/actividad.h"

namespace ondrel::social {

// An option: a white rounded image with the Boton widget and its text as
// first child ("Texto"); `alTocar` runs with the option on a tap that does
// not move.
engine::Object& opcion(engine::Object& parent, const std::string& name, actividad::Box b,
                       std::function<void(engine::Object&)> alTocar);

// Shows a picture on an image object: its sprite, and the caption of its
// placeholder when the picture is missing.
void ponerImagen(engine::Object& o, const std::string& sprite, const std::string& caption);

}  // namespace ondrel::social
