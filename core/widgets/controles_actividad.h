#pragma once
// Controls of the activity screens: a paged view without swipes, arrow and
// option buttons, and the text of a label object.
//
//   kit::PagedView v = kit::paginasSinArrastre(canvas, 15, {0, -10, 1120, 500});
//   kit::flecha(canvas, "BotonContinuar", true, {570, -70, 96, 96}, [] { ... });
#include <functional>
#include <string>

#include "core/widgets/paged_view.h"
#include "core/widgets/ui_kit.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace ondrel::kit {

// A paged view whose pages move only by the screen's own requests.
PagedView paginasSinArrastre(engine::Object& parent, int paginas, Box box);

// An arrow button (BotonFlecha3Script): "Enable" and "Disable" switch its
// colour and hit-testing, "Down" and "Up" its size. `alTocar` runs on a click.
engine::Object& flecha(engine::Object& parent, const std::string& name, bool adelante, Box b,
                       std::function<void()> alTocar);

// An option: a white rounded image with its text as first child ("Texto");
// `alTocar` runs with the option on a tap that does not move (EventoBotonScript).
engine::Object& opcion(engine::Object& parent, const std::string& name, const std::string& texto, Box b,
                       std::function<void(engine::Object&)> alTocar);

// The text of a label object's first child (or of the object itself).
engine::Text* textoDe(engine::Object* o);

}  // namespace ondrel::kit
