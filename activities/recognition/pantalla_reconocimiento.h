#pragma once
// What the emotion recognition screens share on top of the activity frame
// (core/screens/pantalla_actividad.h): the paged view without swipes, arrow
// and option buttons, content lists and voice playback.
//
//   actividad::Pantalla p = pantallaActividad(app, 2, "Yo siento");
//   kit::PagedView v = paginasSinArrastre(p.canvas, 15, {0, -10, 1120, 500});
//   ...
//   kit::fader(app);  // last
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/content_file.h"
#include "core/screens/pantalla_actividad.h"
#include "core/widgets/paged_view.h"
#include "core/widgets/ui_kit.h"

namespace engine {
class App;
class AudioClip;
class AudioSource;
class Object;
class Text;
class Image;
}  // namespace engine

namespace ondrel::reconocimiento {

inline constexpr int kApartado = 1;

// The frame of activity `actividad` of the area, its counter "TextoFase".
actividad::Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo);
// The hand-off of activity `actividad` of the area to "Resultados".
void entregarResultados(engine::App& app, int actividad, int puntos);

// A paged view whose pages move only by the screen's own requests.
kit::PagedView paginasSinArrastre(engine::Object& parent, int paginas, kit::Box box);

// An arrow button (BotonFlecha3Script): "Enable" and "Disable" switch its
// colour and hit-testing, "Down" and "Up" its size. `alTocar` runs on a click.
engine::Object& flecha(engine::Object& parent, const std::string& name, bool adelante, kit::Box b,
                       std::function<void()> alTocar);

// An option: a white rounded image with its text as first child ("Texto");
// `alTocar` runs with the option on a tap that does not move (EventoBotonScript).
engine::Object& opcion(engine::Object& parent, const std::string& name, const std::string& texto, kit::Box b,
                       std::function<void(engine::Object&)> alTocar);

// A list of the content that must hold at least `minimo` entries: when it
// holds fewer, one line names the file and the key, and empty entries make
// up the rest.
std::vector<ContentFile> objetos(const ContentFile& content, const std::string& clave, size_t minimo);
std::vector<std::string> textos(const ContentFile& content, const std::string& clave, size_t minimo);

// Plays a clip once at the voice volume read now; nothing without both.
void reproducirVoz(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
// One of the praise clips, by one uniform draw of the class's generator.
void reproducirElogio(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>* clips, int count,
                      const char* clase);

// The text of a label object's first child (or of the object itself).
engine::Text* textoDe(engine::Object* o);

}  // namespace ondrel::reconocimiento
