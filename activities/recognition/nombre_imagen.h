#pragma once
// Pictures of the area by name. A picture's name is the emotion it shows
// plus one character ("Alegría1", "Tristeza2"); its sprite is the ASCII
// path under "reconocimiento/" ("reconocimiento/Alegria1"), all in one
// folder so no placeholder colour tells one emotion from another.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Object;
}  // namespace engine

namespace ondrel::reconocimiento {

// The picture name an image object shows, kept beside its sprite.
class NombreDeImagen : public engine::Component {
public:
    std::string nombre;
};

// The name less its last code point; nothing (and a log line) for a name of
// fewer than two code points, which matches no emotion.
std::optional<std::string> emocionDeImagen(std::string_view nombreImagen);

// The sprite path of a picture name: accents and ñ folded to ASCII.
std::string rutaDeImagen(std::string_view nombreImagen);

// Shows the named picture on the object's image and keeps its name.
void ponerImagen(engine::Object& o, const std::string& nombreImagen);
// The picture name the object shows; empty when it shows none.
std::string nombreDeImagen(const engine::Object* o);

}  // namespace ondrel::reconocimiento
