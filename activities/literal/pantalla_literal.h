#pragma once
// What the literal-language screens share: the frame of an activity screen
// (background, title band, page counter, leave button and dialog back to
// "SubmenuLiteralidad", activity music), a horizontal area whose pages only
// code moves, the start-up settings and the hand-off to "Resultados".
//
//   PantallaLiteral p = pantallaLiteral(app, 0, "Encuentra el ejemplo");
//   AreaHorizontal a = areaHorizontal(p.canvas, "Scroll", {0, -40, 1280, 560}, 11);
//   ...
//   kit::fader(app);  // last
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/ui_kit.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {
class App;
class AudioClip;
class AudioSource;
class Component;
class Object;
class ScrollRect;
class Text;
}  // namespace engine

namespace ondrel::literal {

inline constexpr int kApartado = 2;
inline constexpr const char* kSubmenu = "SubmenuLiteralidad";

struct PantallaLiteral {
    engine::Object& canvas;
    engine::Text& contador;      // "NumeroIteracion", top right
    engine::Object& botonSalir;  // "BotonSalir"
};

// The screen of activity `actividad` of the area.
PantallaLiteral pantallaLiteral(engine::App& app, int actividad, const std::string& titulo);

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

// Multi-touch off and 60 frames a second.
void inicioActividad(engine::App& app);

// The results hand-off of activity `actividad` of the area, then "Resultados".
void entregarResultados(engine::App& app, int actividad, int puntos);

// The end of an activity: the fader plays "Fade_out" and `salir` runs
// `segundos` later (a delayed call "Salir" of `owner`).
void terminar(engine::Component& owner, engine::Object* fader, double segundos, std::function<void()> salir);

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
