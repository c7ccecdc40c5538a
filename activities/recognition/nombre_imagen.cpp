/*
 * Turns a picture name into the emotion it stands for and into a sprite path, and sets or reads
 * the name on an object. The name is stored with its accents and only the path is folded to ASCII.
 * An emotion is therefore taken from the stored name, not from the sprite.
 */
#include "activities/recognition/nombre_imagen.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"

namespace ondrel::reconocimiento {

std::optional<std::string> emocionDeImagen(std::string_view nombreImagen) {
    const size_t n = engine::codePointCount(nombreImagen);
    if (n < 2) {
        engine::Log::write("Picture name \"" + std::string(nombreImagen) + "\" names no emotion");
        return std::nullopt;
    }
    // Cut by code points: "Alegría1" has 8 and keeps 7, though it takes 9 bytes.
    return engine::codePointPrefix(nombreImagen, n - 1);
}

std::string rutaDeImagen(std::string_view nombreImagen) {
    std::string ruta = "reconocimiento/";
    for (char32_t c : engine::decodeUtf8(nombreImagen)) {
        switch (c) {
            case U'á':
            case U'Á':
                c = c == U'á' ? 'a' : 'A';
                break;
            case U'é':
            case U'É':
                c = c == U'é' ? 'e' : 'E';
                break;
            case U'í':
            case U'Í':
                c = c == U'í' ? 'i' : 'I';
                break;
            case U'ó':
            case U'Ó':
                c = c == U'ó' ? 'o' : 'O';
                break;
            case U'ú':
            case U'ü':
            case U'Ú':
                c = c == U'Ú' ? 'U' : 'u';
                break;
            case U'ñ':
            case U'Ñ':
                c = c == U'ñ' ? 'n' : 'N';
                break;
            default:
                break;
        }
        engine::appendCodePoint(ruta, c);
    }
    return ruta;
}

void ponerImagen(engine::Object& o, const std::string& nombreImagen) {
    // An empty name clears the sprite, since the folder prefix alone would otherwise be left as a
    // path.
    if (auto* img = o.getComponent<engine::Image>())
        img->sprite = nombreImagen.empty() ? "" : rutaDeImagen(nombreImagen);
    auto* n = o.getComponent<NombreDeImagen>();
    // Added on the first call and reused later, so repeated calls do not pile up components.
    if (!n) n = &o.addComponent<NombreDeImagen>();
    n->nombre = nombreImagen;
}

std::string nombreDeImagen(const engine::Object* o) {
    const auto* n = o ? o->getComponent<NombreDeImagen>() : nullptr;
    return n ? n->nombre : std::string();
}

}  // namespace ondrel::reconocimiento
