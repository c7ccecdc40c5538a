#pragma once
// What the social skills screens share: the frame of an activity screen
// (background, title band, page counter, leave dialog, activity music), an
// option button, the start-up settings, the sounds and the hand-off to the
// results screen.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/widgets/ui_kit.h"

namespace engine {
class App;
class AudioClip;
class AudioSource;
class Object;
class Text;
}  // namespace engine

namespace ondrel::social {

inline constexpr int kApartado = 4;
inline constexpr const char* kSubmenu = "SubmenuHabilidades";

struct Pantalla {
    engine::Object& canvas;
    engine::Text& textoFase;  // "TextoFase", top right
};

// The screen of activity `actividad`: leaving goes to the submenu on its card.
Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo);

// An option: a white rounded image with the Boton widget and its text as
// first child ("Texto"); `alTocar` runs with the option on a tap that does
// not move.
engine::Object& opcion(engine::Object& parent, const std::string& name, kit::Box b,
                       std::function<void(engine::Object&)> alTocar);

// Multi-touch off and `fps` frames a second.
void inicioActividad(engine::App& app, int fps = 60);

// "n/total" of page index `fase`.
std::string contador(int fase, int total);

// The hand-off: the card the submenu opens on, the points and the
// activity, then "Resultados".
void entregarResultados(engine::App& app, int ultimaActividad, int actividad, int puntos);

// The six praise clips "correcto1".."correcto6".
std::array<std::shared_ptr<engine::AudioClip>, 6> elogios();
// One of them, drawn uniformly from the class's generator, at the voice volume.
void reproducirElogio(engine::AudioSource* source, const std::array<std::shared_ptr<engine::AudioClip>, 6>& clips,
                      const char* clase);
// Plays a clip once at the voice or the feedback volume read now.
void reproducirVoz(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
void reproducirEfecto(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);

// The text of a label object's first child (or of the object itself).
engine::Text* textoDe(engine::Object* o);

// Shows a picture on an image object: its sprite, and the caption of its
// placeholder when the picture is missing.
void ponerImagen(engine::Object& o, const std::string& sprite, const std::string& caption);

}  // namespace ondrel::social
