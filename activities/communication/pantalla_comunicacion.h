#pragma once
// What the communication screens share: the frame of an activity screen
// (background, title band, counter, leave button and dialog, activity
// music), the start-up settings and the hand-off to the results screen.
//
//   comunicacion::Pantalla p = comunicacion::pantallaActividad(app, 4, "Entrevista");
//   ...
//   kit::fader(app);  // last
#include <string>

namespace engine {
class App;
class Object;
class Text;
}  // namespace engine

namespace ondrel::comunicacion {

inline constexpr int kApartado = 3;
inline constexpr const char* kSubmenu = "SubmenuComunicacion";

struct Pantalla {
    engine::Object& canvas;
    engine::Text& textoFase;     // "TextoFase", top right
    engine::Object& modalSalir;  // the leave dialog
};

// The screen of activity `actividad`: leaving goes to the submenu opened on
// its card.
Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo);

// Multi-touch off and 60 frames a second.
void inicioActividad(engine::App& app);

// The hand-off: the card, the points and the activity, then "Resultados".
void entregarResultados(engine::App& app, int actividad, int puntos);

}  // namespace ondrel::comunicacion
