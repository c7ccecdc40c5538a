#pragma once
// Pieces that both builder screens share: the two figures with their
// tintable parts, the swatch rows, and the show and hide states of their
// buttons.
#include <functional>
#include <string>
#include <vector>

#include "core/widgets/ui_kit.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class Image;
class Object;
class Text;
}  // namespace engine

namespace ondrel {

class BotonColor;

namespace yosoy {

// The figure: root "Personaje" (scaled by the height; a canvas group for
// its fades) holding "PersonajeHombre" and "PersonajeMujer", and the
// plain-text name label "NombrePersonaje" below them.
struct Figuras {
    engine::Object* personaje;
    engine::Object* hombre;
    engine::Object* mujer;
    engine::Text* nombre;
    engine::Object *peloHombre, *peloMujer, *pielHombre, *pielMujer;
    engine::Object *ojo1Hombre, *ojo2Hombre, *ojo1Mujer, *ojo2Mujer;
    engine::Object *camisaHombre, *vestidoMujer;
};
Figuras buildFiguras(engine::Object& parent, kit::Box box);

// An eye `diametro` across centred at `centro` of `parent`: a dark rim
// round a white round the coloured iris "<name>", so that any iris reads
// on the lightest skin (the rim) and on the darkest (the white). Both
// figures of the character, in the builder and on the profile sheet, draw
// their eyes with it. Returns the iris.
engine::Image& ojo(engine::Object& parent, const std::string& name, engine::Vec2 centro, float diametro);

// "Reaparecer" and "Desvanecer" on the figure (its canvas group); starts hidden.
void addFiguraStates(engine::Animator& a);

// An initial "Idle" (shrunk, untouchable), a show state that switches the
// graphics at `hitPaths` touchable and pops the object in, and a hide
// state that switches them off and shrinks it. `startShown`: the show
// state is the initial one (an object that is switched on to appear).
void addBotonStates(engine::Animator& a, const std::string& show, const std::string& hide,
                    const std::vector<std::string>& hitPaths = {""}, bool startShown = false);

// The colours of a row as the content gives them ("#RRGGBB" under "color");
// an unreadable entry is logged and shows white.
std::vector<engine::Color> rowColors(const ContentFile& content, const std::string& key);

// A row of swatches, five to a line: "<prefix>1".."<prefix>N", each a
// white tile with "Color" and its frame "marco". A press clears the other
// swatches of the row, then selects this one (one chosen colour per row).
// `make` adds the member component to each swatch object.
engine::Object& buildFila(engine::Object& parent, const std::string& name, const std::string& prefix,
                          const std::vector<engine::Color>& colors, kit::Box box,
                          const std::function<BotonColor&(engine::Object&)>& make);

// The gender buttons "BotonHombre" and "botonMujer" in "BotonesHombreMujer":
// each a tile whose first child is the touchable picture with its label.
// A click calls `elegir` with the tile.
engine::Object& botonesGenero(engine::Object& parent, const ContentFile& content,
                              const std::function<void(engine::Object&)>& elegir);

// The swatch component of phase 4 (hair) to 7 (favourite colour) on the
// object, painting its parts of both figures, and pointing at the screen's
// phase controller, continue button and save.
BotonColor& addSwatch(engine::Object& o, int fase, const Figuras& f, engine::Object* controller,
                      engine::Object* continuar, engine::Object* siNo);

// Clears the other swatches of the row, then selects this one.
void seleccionarEnFila(engine::Object& swatch);

}  // namespace yosoy
}  // namespace ondrel

namespace engine {
class InputField;
class Scrollbar;
}  // namespace engine

namespace ondrel::yosoy {

// The longest name, in letters: a full name as a family gives it
// ("María Guadalupe Ñúñez"); the figure's name label fits it on two lines.
inline constexpr int kLimiteNombre = 24;

// The name input: a white box with a plain-text label and a grey hint.
engine::InputField& nameInput(engine::Object& parent, const std::string& name, kit::Box box, const std::string& hint,
                              int characterLimit);

// The height scroll bar: a track with a round handle, at value 0.5.
engine::Scrollbar& alturaScroll(engine::Object& parent, const std::string& name, kit::Box box);

}  // namespace ondrel::yosoy
