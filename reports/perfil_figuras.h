#pragma once
// The profile sheet's two figures, a girl and a boy, drawn from white
// shapes so that hair, skin, eyes and shirt or blouse each take one tint;
// the eyes are the character builder's. The girl's hair is a sprite, the
// other parts images.
#include "core/widgets/ui_kit.h"

namespace engine {
class Object;
}

namespace ondrel {

class perfilResultadosScript;

// "PersonajeMujer" and "PersonajeHombre" in `box` of `parent`, both shown,
// their tintable parts bound to the page's fields.
void buildFigurasPerfil(engine::Object& parent, kit::Box box, perfilResultadosScript& page);

}  // namespace ondrel
