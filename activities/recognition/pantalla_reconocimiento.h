#pragma once
// What the emotion recognition screens share on top of the activity frame
// (core/screens/pantalla_actividad.h) and its controls
// (core/widgets/controles_actividad.h): content lists and voice playback.
//
//   actividad::Pantalla p = pantallaActividad(app, 2, "Yo siento");
//   kit::PagedView v = kit::paginasSinArrastre(p.canvas, 15, {0, -10, 1120, 500});
//   ...
//   kit::fader(app);  // last
#include <memory>
#include <string>
#include <vector>

#include "core/data/content_file.h"
#include "core/screens/pantalla_actividad.h"
#include "core/widgets/controles_actividad.h"

namespace engine {
class App;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ondrel::reconocimiento {

inline constexpr int kApartado = 1;

// The frame of activity `actividad` of the area, its counter "TextoFase".
actividad::Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo);
// The hand-off of activity `actividad` of the area to "Resultados".
void entregarResultados(engine::App& app, int actividad, int puntos);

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

}  // namespace ondrel::reconocimiento
