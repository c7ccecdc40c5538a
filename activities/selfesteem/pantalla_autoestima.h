#pragma once
// What the self-esteem activity screens share: the frame of a screen
// (background, title band, page counter, leave dialog, activity music), the
// paged view without swipes, option buttons, the start-up settings, the
// voice clips and the hand-off to the results screen.
//
//   Pantalla p = pantallaActividad(app, 6, "Palabras de autoestima");
//   kit::PagedView v = paginasSinArrastre(p.canvas, 4, {0, -40, 1240, 540});
//   ...
//   kit::fader(app);  // last
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/data/content_file.h"
#include "core/widgets/paged_view.h"
#include "core/widgets/ui_kit.h"

namespace engine {
class App;
class AudioClip;
class AudioSource;
class Object;
class Text;
}  // namespace engine

namespace ondrel::autoestima {

inline constexpr int kApartado = 0;
inline constexpr const char* kSubmenu = "SubmenuAutoestima";
inline constexpr const char* kResultados = "Resultados";

struct Pantalla {
    engine::Object& canvas;
    engine::Text& textoFase;     // "TextoFase", top right
    engine::Object& modalSalir;  // the leave dialog
};

// The screen of activity `actividad`: leaving goes back to the submenu.
Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo);

// A paged view whose pages move only by the screen's own requests.
kit::PagedView paginasSinArrastre(engine::Object& parent, int paginas, kit::Box box);

// An option: a white rounded image with its text as first child ("Texto");
// `alTocar` runs with the option on a tap that does not move.
engine::Object& opcion(engine::Object& parent, const std::string& name, const std::string& texto, kit::Box b,
                       std::function<void(engine::Object&)> alTocar);

// An arrow button (BotonFlecha3Script): "Enable" and "Disable" switch its
// colour and hit-testing, "Down" and "Up" its size. `alTocar` runs on a click.
engine::Object& flecha(engine::Object& parent, const std::string& name, bool adelante, kit::Box b,
                       std::function<void()> alTocar);

// Multi-touch off and 60 frames a second.
void inicioActividad(engine::App& app);

// "n/total" of page index `fase`.
std::string contador(int fase, int total);

// The hand-off: the card, the points and the activity, then "Resultados".
void entregarResultados(engine::App& app, int actividad, int puntos);

// The entries of a list of the content, at least `minimo` of them: when it
// holds fewer, one line names the file and the key, and empty entries make
// up the rest.
std::vector<ContentFile> objetos(const ContentFile& content, const std::string& clave, size_t minimo);

// Plays a clip once at the voice volume read now; nothing without both.
void reproducirVoz(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
// One of the praise clips, by one uniform draw of the class's generator.
void reproducirElogio(engine::AudioSource* source, std::span<const std::shared_ptr<engine::AudioClip>> clips,
                      const char* clase);
// "correcto1".."correcto6".
std::vector<std::shared_ptr<engine::AudioClip>> clipsElogio();

// The text of an object's first child label (or of the object itself).
engine::Text* textoDe(engine::Object* o);

}  // namespace ondrel::autoestima
