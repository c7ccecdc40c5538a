#pragma once
// Steps the questionnaire screens share: the typed text of their field, the
// continue button that follows it, the summary lines, the arrows' states,
// the camera glide between the pages and the summary and the feedback
// sounds, and the save of the answers.
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ondrel::autoestima {

inline constexpr engine::Color kLineaBlanca = engine::Color::bytes(255, 255, 255, 255);
inline constexpr engine::Color kLineaCian = engine::Color::bytes(0, 255, 255, 255);

// The text of the object's input field; empty without one.
std::string textoCampo(const engine::Handle<engine::Object>& campo);
// Enables the button while the text is not empty, disables it otherwise.
void seguirTexto(const engine::Handle<Boton>& boton, const std::string& texto);
// Every line empty; also white when `blancas`.
void vaciarLineas(std::vector<engine::Handle<engine::Text>>& lineas, bool blancas);
// The line at index i, empty when there is none.
engine::Handle<engine::Text> lineaEn(const std::vector<engine::Handle<engine::Text>>& lineas, int i);

// k for a name "Imagen<k>" with k below n; -1 for any other name.
int indiceImagen(const std::string& nombre, int n);

// An arrow: "Habilitar" with hit-testing on, or "Deshabilitar" with it off.
void estadoFlecha(const engine::Handle<engine::Object>& flecha, bool habilitada);
// True when the arrow's image takes no hit-tests.
bool flechaApagada(const engine::Handle<engine::Object>& flecha);
// estadoFlecha(flecha, habilitada) would change nothing.
bool flechaEn(const engine::Handle<engine::Object>& flecha, bool habilitada);

// The camera glide: after one frame, straight from `desde` to `hasta` over
// `duracion` seconds, then exactly at `hasta`, then `alLlegar`.
engine::Sequence moverCamara(engine::Handle<engine::Object> camara, engine::Vec3 desde, engine::Vec3 hasta,
                             float duracion, std::function<void()> alLlegar);

// The earlier camera screens' glide: from where the camera is, each frame
// (the first inside the call) the time grows by the frame time and the
// camera goes that share of the way, past the end on the last moving frame;
// the frame after, exactly at `hasta`.
engine::Sequence moverCamaraPorTiempo(engine::Handle<engine::Object> camara, engine::Vec3 hasta, float segundos);

// The entry a summary types next, in list order: the first chosen entry
// not yet typed, else the typed text's (index seleccionado.size()) once.
// Marks it in `escrito` (one flag more than `seleccionado`); -1 when done.
int siguienteEntrada(const std::vector<bool>& seleccionado, std::vector<bool>& escrito);

// Stops the glide `actual` of component `c` and starts, in its place, one
// from the camera's position to `hasta`.
void glideDesdeAqui(engine::Component& c, engine::SequenceId& actual, engine::Handle<engine::Object> camara,
                    engine::Vec3 hasta, float duracion);

// A clip once at the feedback volume read now.
void reproducirRetro(const engine::Handle<engine::AudioSource>& source, const std::shared_ptr<engine::AudioClip>& clip);

// One answer key: a picture's 0 or 1, or the typed text.
struct Respuesta {
    std::string clave;
    std::variant<int, std::string> valor;
};

// Writes a questionnaire's answers in one batch, so a kill or a failed write
// leaves every earlier answer; once they are stored, logs "Respuestas
// guardadas: NAME: key=value; ..." A failure is logged.
void guardarRespuestas(const std::string& cuestionario, const std::vector<Respuesta>& respuestas);

}  // namespace ondrel::autoestima
