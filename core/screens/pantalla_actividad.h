#pragma once
// The frame every activity screen shares: background, a title band in the
// area's colour, the page counter, the leave button and dialog back to the
// area's submenu opened on the activity's card, and the activity music;
// then the start-up settings, the end of the activity and the hand-off to
// the results screen.
//
//   actividad::Pantalla p = actividad::pantalla(app, 1, 2, "Yo siento", "TextoFase");
//   ...
//   kit::fader(app);  // last
//
// The area number picks the colour (kit::areaColor) and the submenu scene
// (the activity catalogue).
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class App;
class AudioClip;
class Component;
class Object;
class Text;
}  // namespace engine

namespace ondrel::actividad {

inline constexpr const char* kResultados = "Resultados";

struct Pantalla {
    engine::Object& canvas;
    engine::Text& contador;      // top right, empty until the screen fills it
    engine::Object& modalSalir;  // "ModalSalir"
    engine::Object& botonSalir;  // "BotonSalir"
};

// The screen of activity `actividad` of area `apartado`, its counter label
// named `nombreContador`.
Pantalla pantalla(engine::App& app, int apartado, int actividad, const std::string& titulo,
                  const std::string& nombreContador);

// Multi-touch off (unless told otherwise) and 60 frames a second.
void inicio(engine::App& app, bool multiTouchOff = true);

// "n/total" of page index `fase`.
std::string contador(int fase, int total);

// The hand-off: the points, the activity and its area, the card the
// submenu opens on where the catalogue says the activity writes it; then
// "Resultados".
void entregarResultados(engine::App& app, int apartado, int actividad, int puntos);

// The end of an activity: the fader plays "Fade_out" and `salir` runs
// `segundos` later (a delayed call "Salir" of `owner`).
void terminar(engine::Component& owner, engine::Object* fader, double segundos, std::function<void()> salir);
// The same, once: false (and nothing) when `terminando` was already set.
bool terminarUnaVez(engine::Component& owner, bool& terminando, engine::Object* fader, std::function<void()> salir,
                    double segundos = 1);

// The six praise clips "correcto1".."correcto6".
std::array<std::shared_ptr<engine::AudioClip>, 6> elogios();

}  // namespace ondrel::actividad
