#pragma once
// What the activity screens share: the frame of a screen (background, the
// area's title band, page counter, leave button and dialog, activity music),
// the paged view without swipes, arrow and option buttons, the start-up
// settings, the praise clips and the hand-off to the results screen.
//
//   Pantalla p = pantallaActividad(app, Area::kReconocimiento, 2, "Yo siento");
//   kit::PagedView v = paginasSinArrastre(p.canvas, 15, {0, -10, 1120, 500});
//   ...
//   kit::fader(app);  // last
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/actividad/areas.h"
#include "core/data/content_file.h"
#include "core/widgets/paged_view.h"
#include "core/widgets/ui_kit.h"

namespace engine {
class App;
class Component;
class AudioClip;
class AudioSource;
class Object;
class Text;
class Image;
}  // namespace engine

namespace ondrel::Velmar {
class IndexTableManager;
}

namespace ondrel::actividad {

inline constexpr const char* kResultados = "Resultados";

struct Pantalla {
    engine::Object& canvas;
    engine::Text& textoFase;     // the counter, top right
    engine::Object& modalSalir;  // the leave dialog
    engine::Object& botonSalir;  // "BotonSalir"
};

// The screen of activity `actividad` of `area`: its band in the area's
// colour, its counter and title as the area names and sizes them, and
// leaving to the area's submenu opened on its card.
Pantalla pantallaActividad(engine::App& app, const Area& area, int actividad, const std::string& titulo);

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
// An option taken out of play: its image stops taking hits and its button,
// where it has one, stops being interactable.
void inhabilitarOpcion(engine::Object& boton);

// Start of every activity screen but facial expressions: multi-touch off
// and 60 frames a second.
void inicioActividad(engine::App& app, bool multiTouchOff = true);

// "n/total" of page index `fase`.
std::string contador(int fase, int total);
// What a screen's per-frame copy of the page needs to do nothing: `fase` is
// the page the dots show (or there are no dots) and the counter reads
// `texto` (or there is no counter).
bool paginaAlDia(const Velmar::IndexTableManager* indice, int fase, const engine::Text* etiqueta,
                 const std::string& texto);

// The hand-off: the points, the activity and its area, and the card the
// submenu opens on where the catalogue says the activity writes it; then
// "Resultados".
void entregarResultados(engine::App& app, const Area& area, int actividad, int puntos);
// Points of `aciertos` hits at `factor` each, in single precision, rounded
// up and capped at 1000.
int puntosPorAciertos(int aciertos, float factor);

// The end of an activity: the fader plays "Fade_out" and `salir` runs
// `segundos` later (a delayed call "Salir" of `owner`).
void terminar(engine::Component& owner, engine::Object* fader, double segundos, std::function<void()> salir);
// The same, once: false (and nothing) when `terminando` was already set.
bool terminarUnaVez(engine::Component& owner, bool& terminando, engine::Object* fader, std::function<void()> salir,
                    double segundos = 1);

// The six praise clips "correcto1".."correcto6".
std::array<std::shared_ptr<engine::AudioClip>, 6> elogios();

// A list of the content that must hold at least `minimo` entries: when it
// holds fewer, one line names the file and the key, and empty entries make
// up the rest.
std::vector<ContentFile> objetos(const ContentFile& content, const std::string& clave, size_t minimo);
std::vector<std::string> textos(const ContentFile& content, const std::string& clave, size_t minimo);

// Plays a clip once at the voice volume read now; nothing without both.
void reproducirVoz(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
// One of the praise clips, by one uniform draw of the class's generator.
void reproducirElogio(engine::AudioSource* source, std::span<const std::shared_ptr<engine::AudioClip>> clips,
                      const char* clase);

// One log line "escena: que", for what a builder finds missing.
void avisar(const std::string& escena, const std::string& que);

// The text of a label object's first child (or of the object itself).
engine::Text* textoDe(engine::Object* o);

}  // namespace ondrel::actividad
