#pragma once
// The kit every screen builder uses: a screen canvas, panels, images,
// labels, sliders, text buttons, audio sources, the screen fader, and the
// app's palette.
//
// Placement: a Box is a centre offset from the parent's centre and a size,
// in reference pixels of the 1280x720 canvas (y up).
//
//   auto& canvas = kit::screenCanvas(app);
//   kit::panel(canvas, "Fondo", kit::color::fondo);
//   kit::label(canvas, "Titulo", "¡Hola!", {0, 280, 900, 80}, kit::titulo());
//   kit::textButton(canvas, "BotonContinuar", "Continuar", {0, -280, 320, 90}, [] { ... });
//   kit::fader(app);  // last: the fader's own canvas draws in front of all
#include <functional>
#include <string>

#include "core/data/activity_catalogue.h"
#include "core/data/content_file.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {
class App;
class Object;
class Image;
class Slider;
class AudioSource;
}  // namespace engine

namespace ondrel {

class Boton;

namespace kit {

// ---- palette: warm, high contrast -----------------------------------------
namespace color {
using engine::Color;
inline constexpr Color fondo = Color::bytes(255, 243, 224);         // warm cream
inline constexpr Color fondoPanel = Color::bytes(255, 255, 255);    // cards and balloons
inline constexpr Color texto = Color::bytes(61, 38, 32);            // dark brown body text
inline constexpr Color textoClaro = Color::bytes(255, 255, 255);    // on dark or strong colours
inline constexpr Color acento = Color::bytes(216, 84, 0);           // orange highlights, 3:1 on cream and under white
inline constexpr Color boton = Color::bytes(230, 81, 0);            // button at rest
inline constexpr Color botonHighlight = Color::bytes(240, 104, 0);  // pointer over; white still reads on it
inline constexpr Color botonSeleccionado = Color::bytes(191, 54, 12);     // pressed
inline constexpr Color botonDeshabilitado = Color::bytes(140, 125, 115);  // a disabled button; white reads on it
inline constexpr Color textoDeshabilitado = Color::white();               // its label, readable on it
inline constexpr Color textoPista = Color::bytes(112, 96,
                                                 88);  // an empty field's hint: softer than text, 4.5:1 on white
inline constexpr Color barraFondo = Color::bytes(121, 85, 72);  // empty part of bars
inline constexpr Color estrellaApagada = Color::bytes(160, 140, 130, 140);
inline constexpr Color estrellaEncendida = Color::bytes(255, 193, 7);
inline constexpr Color fader = Color::black();
inline constexpr Color transparente = Color::clear();
// The five areas, by apartado, as the area table colours them.
inline constexpr Color autoestima = kAreaTable[0].color;
inline constexpr Color reconocimiento = kAreaTable[1].color;
inline constexpr Color literalidad = kAreaTable[2].color;
inline constexpr Color comunicacion = kAreaTable[3].color;
inline constexpr Color habilidades = kAreaTable[4].color;
// The emotion diary's colour, as the main menu shows it; its title bands take
// it so the orange buttons on them stand out.
inline constexpr Color diario = Color::bytes(0, 137, 123);
}  // namespace color

// The colour of an area (the area table's); a neutral brown outside 0..4.
engine::Color areaColor(int apartado);

// White or the dark text colour, whichever reads better on `fondo`: the
// label of something tinted while the screen runs.
engine::Color textoSobre(engine::Color fondo);

// ---- text sizes (reference pixels; body text never below 28) --------------
inline constexpr int kFontPequena = 28;
inline constexpr int kFontCuerpo = 32;
inline constexpr int kFontBoton = 36;
inline constexpr int kFontTitulo = 52;

struct LabelStyle {
    int fontSize = kFontCuerpo;
    engine::Color color = color::texto;
    engine::Text::Align align = engine::Text::Align::MiddleCenter;
    bool bold = false;
};
inline LabelStyle titulo() { return {kFontTitulo, color::texto, engine::Text::Align::MiddleCenter, true}; }

// ---- placement ------------------------------------------------------------
struct Box {
    float x = 0, y = 0;      // centre, offset from the parent's centre
    float w = 100, h = 100;  // size
};
void place(engine::Object& o, Box b);
// Stretches the object's rect over its parent's.
void fill(engine::Object& o);

// ---- objects --------------------------------------------------------------
// A root screen canvas (reference 1280x720, match 0.5) filling the screen.
engine::Object& screenCanvas(engine::App& app, std::string name = "Canvas", int sortingOrder = 0);
// A child filling its parent with a solid colour.
engine::Image& panel(engine::Object& parent, std::string name, engine::Color c);
// A solid colour, or a sprite ("ui/estrella"); the caption labels a
// missing picture's placeholder and must never give an answer away.
engine::Image& image(engine::Object& parent, std::string name, Box b, engine::Color c, std::string sprite = "",
                     std::string caption = "");
engine::Text& label(engine::Object& parent, std::string name, std::string text, Box b, LabelStyle s = {});
// Light bold text with a dark outline, for headings on strong colours.
engine::Text& heading(engine::Object& parent, std::string name, std::string text, Box b, int fontSize = kFontTitulo);
// A band "Franja" of that colour across the top of the canvas, `height` tall.
// Held upright, the canvas lays itself out for the height (DisposicionVertical).
engine::Image& topBand(engine::Object& canvas, engine::Color c, float height);

// A bar: background image, fill area and fill image (the fill is the
// slider's fill rect). Not draggable: the screen sets its value.
struct SliderParts {
    engine::Slider& slider;
    engine::Image& fondo;
    engine::Image& relleno;
};
SliderParts slider(engine::Object& parent, std::string name, Box b, float minValue, float maxValue,
                   engine::Color fondo = color::barraFondo, engine::Color relleno = color::acento);

// A text button: Image + engine::Button + Boton + EventTrigger (Enter,
// Exit, Down, Up bound to Boton) + AudioSource, with a child label "Texto".
// `onClick` runs on a click while the button is interactable.
struct ButtonStyle {
    engine::Color normal = color::boton;
    engine::Color highlight = color::botonHighlight;
    engine::Color seleccionado = color::botonSeleccionado;
    engine::Color deshabilitado = color::botonDeshabilitado;
    engine::Color colorTexto = color::textoClaro;
    engine::Color textoDeshabilitado = color::textoDeshabilitado;
    int fontSize = kFontBoton;
    std::string clip = "boton";  // click sound; empty: none
    float cornerRadius = 24;
    engine::Color sombra = engine::Color::bytes(61, 38, 32, 110);  // drop shadow below the button
};
Boton& textButton(engine::Object& parent, std::string name, std::string text, Box b, std::function<void()> onClick,
                  const ButtonStyle& s = {});

// The object's audio source (added when missing).
engine::AudioSource& audioSource(engine::Object& o);

// The screen fader "Fader" on its own canvas in front of every other: a
// full-screen black image, not hit-testable, with FaderScript and an
// Animator with "Fade_in" (initial, 1 -> 0 in 0.5 s, DesactivarRaycast at
// its end), "Fade_out" (0 -> 1 in 1 s, ActivarRaycast at its start),
// "Fade_out_rapido" (the same in 0.5 s) and "Idle" (clear).
engine::Object& fader(engine::App& app);

// Plays an animation state on an object's animator; nothing without one.
void playState(engine::Object* o, const std::string& state);
// playState(o, state) would change nothing: no animator that runs, no such
// state, or the state already playing.
bool inState(const engine::Object* o, const std::string& state);

// ---- content --------------------------------------------------------------
// assets/content/<scene>.json, checked as it is read (ContentFile).
ContentFile loadContent(const std::string& scene);
// A text of the content; the fallback (logged) when the key is missing or
// not a text.
std::string contentText(const ContentFile& content, const std::string& key, const std::string& fallback);

// Channel volumes as stored now (with their first-run defaults).
float volumenRetroalimentacion();
float volumenVoces();

}  // namespace kit
}  // namespace ondrel
