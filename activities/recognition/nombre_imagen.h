#pragma once
// The emotion a picture shows, read from its name: the name without its
// last character ("Alegría1" shows "Alegría", "Tristeza2" "Tristeza").
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace ondrel::reconocimiento {

// The name less its last code point; nothing (and a log line) for a name of
// fewer than two code points, which matches no emotion.
std::optional<std::string> emocionDeImagen(std::string_view nombreImagen);

// The sprite path of a picture of the area: one folder for all, so no
// placeholder colour tells one emotion from another.
std::string rutaDeImagen(std::string_view nombreImagen);

// The picture name an image shows (the last part of its sprite path).
std::string nombreDeImagen(const engine::Image& imagen);
// The same for the image on an object; empty without one.
std::string nombreDeImagen(const engine::Object* o);

}  // namespace ondrel::reconocimiento
