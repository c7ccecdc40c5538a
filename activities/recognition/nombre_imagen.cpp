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
    return engine::codePointPrefix(nombreImagen, n - 1);
}

std::string rutaDeImagen(std::string_view nombreImagen) { return "reconocimiento/" + std::string(nombreImagen); }

std::string nombreDeImagen(const engine::Image& imagen) {
    const std::string& s = imagen.sprite;
    const size_t slash = s.find_last_of('/');
    return slash == std::string::npos ? s : s.substr(slash + 1);
}

std::string nombreDeImagen(const engine::Object* o) {
    const auto* img = o ? o->getComponent<engine::Image>() : nullptr;
    return img ? nombreDeImagen(*img) : std::string();
}

}  // namespace ondrel::reconocimiento
