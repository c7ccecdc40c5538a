#pragma once
// What the literal-language screens share on top of the activity frame
// (core/screens/pantalla_actividad.h): a horizontal area whose pages only
// code moves, feedback sounds, log lines and points.
//
//   actividad::Pantalla p = pantallaLiteral(app, 0, "Encuentra el ejemplo");
//   AreaHorizontal a = areaHorizontal(p.canvas, "Scroll", {0, -40, 1280, 560}, 11);
//   ...
//   kit::fader(app);  // last
#include <memory>
#include <string>
#include <vector>

#include "core/screens/pantalla_actividad.h"
#include "core/widgets/area_horizontal.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {
class App;
class AudioClip;
class AudioSource;
class Object;
class ScrollRect;
class Text;
}  // namespace engine

namespace ondrel::literal {

inline constexpr int kApartado = 2;
inline constexpr const char* kSubmenu = "SubmenuLiteralidad";

// The frame of activity `actividad` of the area, its counter "NumeroIteracion".
actividad::Pantalla pantallaLiteral(engine::App& app, int actividad, const std::string& titulo);
// The hand-off of activity `actividad` of the area to "Resultados".
void entregarResultados(engine::App& app, int actividad, int puntos);

using kit::AreaHorizontal;
using kit::areaHorizontal;
using kit::posicionesDePaginas;
using kit::posicionesValidas;
using menu::sonidoDeRetroalimentacion;

// One log line "escena: que", for what a builder finds missing.
void avisar(const std::string& escena, const std::string& que);

using actividad::puntosPorAciertos;

}  // namespace ondrel::literal
