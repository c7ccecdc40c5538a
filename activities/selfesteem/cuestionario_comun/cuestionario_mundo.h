#pragma once
// The world the questionnaires share: a camera with a view 480 units high,
// the pages on a world canvas at height 0 and the summary on one at -480,
// so a camera glide moves both; the leave button and its dialog on a screen
// canvas over them.
#include <functional>
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/resumen_cuestionario.h"
#include "core/actividad/actividad.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class App;
class SnapStrip;
class Object;
class Text;
class InputField;
}  // namespace engine

namespace ondrel::autoestima {

inline constexpr float kOrthoCuestionario = 240;
// The summary is white and cyan on a dark board.
inline constexpr engine::Color kPizarra = engine::Color::bytes(55, 42, 70);
// The letters the last page's answer field takes.
inline constexpr int kLimiteRespuesta = 40;

struct MundoCuestionario {
    engine::Object& camara;   // "Main Camera"
    engine::Object& paginas;  // world canvas "CanvasPaginas", at height 0
    engine::Object& resumen;  // world canvas "CanvasResumen", at height -480
    engine::Text& textoFase;  // "TextoFase" on the pages
};

// `orto`: the camera's orthographic size; the summary lies one view below.
MundoCuestionario mundoCuestionario(engine::App& app, int actividad, const std::string& titulo,
                                    const std::string& tituloResumen, float orto = kOrthoCuestionario);

// The strip of pages "Paginas" under the title, swipes on or off.
engine::SnapStrip& tiraPaginas(engine::Object& canvas, bool swipes);
// Page i ("Pagina<i+1>") of the strip.
engine::Object& paginaTira(engine::SnapStrip& strip, int i);

// The last page: the question "Pregunta", the field and "BotonContinuar"
// (disabled until the field holds text).
struct PaginaTexto {
    engine::Object& campo;
    Boton& continuar;
};
// `ancho`: the field's width; the question is 140 wider.
PaginaTexto paginaTexto(engine::Object& pagina, const ContentFile& content, std::function<void()> alCambiar,
                        std::function<void()> alContinuar, float ancho = 760);

// The summary's "BotonRegresar" and "BotonTerminar", at height `y`.
void controlesResumen(engine::Object& resumen, const ContentFile& content, std::function<void()> regresar,
                      std::function<void()> terminar, float y = -290);

// A picture to choose, "Imagen<k>": a white card with the picture and its
// caption, "Seleccionar" and "Deseleccionar" states; `alTocar` on a tap that
// does not move.
engine::Object& imagenCuestionario(engine::Object& parent, int k, const std::string& sprite, const std::string& caption,
                                   actividad::Box b, std::function<void(engine::Object&)> alTocar);

// Six pages of a pair of pictures "Imagen0".."Imagen11" from the content's
// "imagenes" (each "imagen" and "texto"); returns them in order.
std::vector<engine::Handle<engine::Object>> paginasDePares(engine::SnapStrip& strip, const ContentFile& content,
                                                           std::function<void(engine::Object&)> alTocar);

// An arrow of the pages with the states "Habilitar" and "Deshabilitar".
engine::Object& flechaCuestionario(engine::Object& parent, const std::string& name, bool adelante, actividad::Box b,
                                   std::function<void()> alTocar);

// The text field "InputText" with the state "Blink"; `alCambiar` on each change.
engine::Object& campoTexto(engine::Object& parent, actividad::Box b, std::function<void()> alCambiar);

// The summary lines "Linea1".."Linea<n>" (plain text unless `rich`), in one
// column up to 10 and in two beyond; behind them a tap area "ToqueResumen".
std::vector<engine::Handle<engine::Text>> lineasResumen(engine::Object& resumen, int n, bool rich,
                                                        std::function<void()> alTocar);
// Line i of a summary's lines, placed to show the typed answer that ends
// the list: in two columns a line is too narrow for 40 wide letters, so it
// takes the width of both, on the row after the lines above it.
engine::Handle<engine::Text> lineaRespuesta(const std::vector<engine::Handle<engine::Text>>& lineas, int i);
// Every line back where lineasResumen put it.
void lineasEnSuLugar(const std::vector<engine::Handle<engine::Text>>& lineas);

// The summary of a questionnaire's controller: its `n` lines, whose tap
// hurries the typing; back, which closes it; finish, which plays its sound
// and ends the screen once.
void resumenDe(ResumenCuestionario& c, engine::Object& resumen, const ContentFile& content, int n, bool rich);

}  // namespace ondrel::autoestima
