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

// A clipped horizontal scroll area "name" whose content "Contenido" holds
// the pages "Pagina1".."PaginaN" side by side, each the area's size. No
// drag, inertia or spring-back moves it: only code sets its position
// (page p shows at p / (N - 1)).
struct AreaHorizontal {
    engine::ScrollRect& scroll;
    std::vector<engine::Object*> paginas;
};
AreaHorizontal areaHorizontal(engine::Object& parent, const std::string& name, kit::Box box, int paginas);

// The positions that show each of `paginas` pages, p / (paginas - 1).
std::vector<float> posicionesDePaginas(int paginas);
// True when there are `cuantas` positions, each within 0..1; otherwise
// logs one line naming the scene and returns false.
bool posicionesValidas(const std::vector<float>& posiciones, size_t cuantas, const std::string& escena);

// Waits `antes`, plays the clip once at the feedback volume read then,
// waits `despues`.
engine::Sequence sonidoDeRetroalimentacion(engine::Handle<engine::AudioSource> fuente,
                                           std::shared_ptr<engine::AudioClip> clip, double antes, double despues);

// One log line "escena: que", for what a builder finds missing.
void avisar(const std::string& escena, const std::string& que);

// Points of `aciertos` hits at `factor` each, in single precision, rounded
// up and capped at 1000.
int puntosPorAciertos(int aciertos, float factor);

}  // namespace ondrel::literal
